#include "ExportCommand.h"
#include "ProgramIdentity.h"
#include "ServerSettings.h"

#include <SecretStore.h>

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: tarnwick-export --server URL INPUT --option vocals|instruments|both|mix "
                 "--media audio|video [--vocals-volume X --music-volume X --vocals-pitch N "
                 "--music-pitch N --speed P --cancel-after S]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2 || arguments.first() != QLatin1String("--server")) {
        return usage();
    }
    const QUrl server(arguments.at(1), QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty()) {
        std::fprintf(stderr, "tarnwick-export: not a server address: %s\n",
                     arguments.at(1).toUtf8().constData());
        return 2;
    }
    const auto request = TarnwickTools::ExportCommand::parse(arguments.mid(2));
    if (!request) {
        return usage();
    }
    qputenv(QuillfernKit::ServerSettings::baseURLVariable, arguments.at(1).toUtf8());

    TarnwickPlatform::SecretStore::shared().load();
    TarnwickTools::ExportCommand command(*request);
    QObject::connect(&command, &TarnwickTools::ExportCommand::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    command.start();
    return QCoreApplication::exec();
}
