#include "HostedCommand.h"
#include "ProgramIdentity.h"

#include <HostedServices.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();

    TarnwickTools::HostedCommand command;
    QObject::connect(&command, &TarnwickTools::HostedCommand::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    if (!command.start(QCoreApplication::arguments().mid(1))) {
        std::fputs(TarnwickTools::HostedCommand::usage(), stderr);
        return 2;
    }
    // The operation runs once the event loop does, after this.
    TarnwickPlatform::HostedServices::configure();
    return QCoreApplication::exec();
}
