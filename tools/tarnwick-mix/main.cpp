#include "MixCommand.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick-mix"));
    const auto request = TarnwickTools::MixCommand::parse(QCoreApplication::arguments());
    if (!request) {
        return 2;
    }
    return TarnwickTools::MixCommand::run(*request);
}
