#include "FeedbackCommand.h"
#include "ProgramIdentity.h"
#include "ServerSettings.h"

#include <SecretStore.h>

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "%s\n", TarnwickTools::FeedbackCommand::usage().toUtf8().constData());
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--server")) {
        const QUrl server(arguments.at(1), QUrl::StrictMode);
        if (!server.isValid() || server.host().isEmpty()) {
            std::fprintf(stderr, "tarnwick-feedback: not a server address: %s\n",
                         arguments.at(1).toUtf8().constData());
            return 2;
        }
        qputenv(QuillfernKit::ServerSettings::baseURLVariable, arguments.at(1).toUtf8());
        arguments = arguments.mid(2);
    }
    TarnwickPlatform::SecretStore::shared().load();
    TarnwickTools::FeedbackCommand command;
    QObject::connect(&command, &TarnwickTools::FeedbackCommand::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    if (!command.start(arguments)) {
        return usage();
    }
    return QCoreApplication::exec();
}
