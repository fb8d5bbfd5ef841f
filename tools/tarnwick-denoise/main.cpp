#include "DenoiseCommand.h"

#include "FFmpegWorkerService.h"
#include "FileInfoVerifier.h"
#include "ProgramIdentity.h"
#include "ServerSettings.h"

#include <SecretStore.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <cmath>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tarnwick-denoise --server URL INPUT [--volume GAIN] [--merge]\n"
                         "  GAIN: 0 to 2.5 (1 leaves the sound as it is)\n"
                         "  --merge: a video input only\n");
    return 2;
}

struct Arguments
{
    QString server;
    TarnwickTools::DenoiseCommand::Options options;
};

std::optional<double> gainOf(const QString &text)
{
    bool number = false;
    const double gain = text.toDouble(&number);
    if (!number || !std::isfinite(gain) || gain < 0 || gain > 2.5) {
        return std::nullopt;
    }
    return gain;
}

std::optional<Arguments> parse(const QStringList &list)
{
    Arguments parsed;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &argument = list.at(i);
        const bool hasValue = i + 1 < list.size();
        if (argument == QLatin1String("--server") && hasValue && parsed.server.isEmpty()) {
            parsed.server = list.at(++i);
        } else if (argument == QLatin1String("--volume") && hasValue && !parsed.options.volume) {
            parsed.options.volume = gainOf(list.at(++i));
            if (!parsed.options.volume) {
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--merge") && !parsed.options.merge) {
            parsed.options.merge = true;
        } else if (!argument.startsWith(QLatin1String("--")) && parsed.options.input.isEmpty()) {
            parsed.options.input = QFileInfo(argument).absoluteFilePath();
        } else {
            return std::nullopt;
        }
    }
    const bool video =
        QuillfernKit::FileInfoVerifier().isVideo(QFileInfo(parsed.options.input).suffix());
    if (parsed.server.isEmpty() || parsed.options.input.isEmpty() ||
        (parsed.options.merge && !video)) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();

    const auto arguments = parse(QCoreApplication::arguments().mid(1));
    if (!arguments) {
        return usage();
    }
    const QUrl server(arguments->server, QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty()) {
        std::fprintf(stderr, "tarnwick-denoise: not a server address: %s\n",
                     arguments->server.toUtf8().constData());
        return 2;
    }
    if (!QFileInfo(arguments->options.input).isFile()) {
        std::fprintf(stderr, "tarnwick-denoise: no such file: %s\n",
                     arguments->options.input.toUtf8().constData());
        return 2;
    }
    qputenv(QuillfernKit::ServerSettings::baseURLVariable, arguments->server.toUtf8());

    TarnwickPlatform::SecretStore::shared().load();
    Tarnwick::FFmpegWorkerService runner;
    QuillfernKit::OnlineDenoiseManager manager(&runner);
    // The printed file is the command's result: it outlives the command.
    manager.keepWorkingFiles();
    TarnwickTools::DenoiseCommand command(&manager, arguments->options);
    QObject::connect(&command, &TarnwickTools::DenoiseCommand::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    command.start();
    return QCoreApplication::exec();
}
