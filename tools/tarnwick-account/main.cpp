#include "AccountCommand.h"
#include "ProgramIdentity.h"
#include "ServerSettings.h"

#include <SecretStore.h>

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tarnwick-account [--server URL] %s\n",
                 TarnwickTools::AccountCommand::operations().join('|').toUtf8().constData());
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.first() == QLatin1String("--server")) {
        const QUrl server(arguments.at(1), QUrl::StrictMode);
        if (!server.isValid() || server.host().isEmpty()) {
            std::fprintf(stderr, "tarnwick-account: not a server address: %s\n",
                         arguments.at(1).toUtf8().constData());
            return 2;
        }
        qputenv(QuillfernKit::ServerSettings::baseURLVariable, arguments.at(1).toUtf8());
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        return usage();
    }
    TarnwickPlatform::SecretStore::shared().load();
    TarnwickTools::AccountCommand command;
    QObject::connect(&command, &TarnwickTools::AccountCommand::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    if (!command.start(arguments.first())) {
        return usage();
    }
    const int exitCode = QCoreApplication::exec();
    TarnwickPlatform::SecretStore::shared().flush();
    return exitCode;
}
