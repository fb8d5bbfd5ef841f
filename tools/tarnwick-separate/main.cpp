#include "SeparateCommand.h"

#include "FFmpegWorkerService.h"
#include "ProgramIdentity.h"
#include "QuillfernPropertyManagerWrapper.h"
#include "QuillfernViewModel.h"
#include "ServerSettings.h"
#include "UserProfileManager.h"

#include <SecretStore.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tarnwick-separate --server URL INPUT\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 3 || arguments.first() != QLatin1String("--server")) {
        return usage();
    }
    const QUrl server(arguments.at(1), QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty()) {
        std::fprintf(stderr, "tarnwick-separate: not a server address: %s\n",
                     arguments.at(1).toUtf8().constData());
        return 2;
    }
    qputenv(QuillfernKit::ServerSettings::baseURLVariable, arguments.at(1).toUtf8());
    const QString input = QFileInfo(arguments.at(2)).absoluteFilePath();
    if (!QFileInfo(input).isFile()) {
        std::fprintf(stderr, "tarnwick-separate: no such file: %s\n", input.toUtf8().constData());
        return 2;
    }

    TarnwickPlatform::SecretStore::shared().load();
    TarnwickTools::SeparateCommand command;
    Tarnwick::FFmpegWorkerService runner;
    QuillfernKit::QuillfernViewModel job(
        &command, &runner, std::make_unique<QuillfernKit::QuillfernPropertyManager>(&command),
        QuillfernKit::UserProfileManager().getAuthenticationToken());
    // The printed stems are the command's result: they outlive it.
    job.keepWorkingFiles();
    QObject::connect(&command, &TarnwickTools::SeparateCommand::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    job.startSeparating(input);
    return QCoreApplication::exec();
}
