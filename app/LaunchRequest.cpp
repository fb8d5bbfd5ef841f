#include "LaunchRequest.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace Tarnwick {

namespace {

const auto denoiseOption = QStringLiteral("--denoise");

LaunchRequest refused(const QString &reason, const QString &argument)
{
    LaunchRequest request;
    request.error = QStringLiteral("tarnwick: %1: %2").arg(reason, argument);
    return request;
}

// Follows links, opens nothing: a FIFO is seen as one without blocking.
bool isRegularFile(const QString &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error);
}

LaunchRequest fileRequest(FeatureType feature, const QString &argument)
{
    const QString path = QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    if (!isRegularFile(path)) {
        return refused(QStringLiteral("not an existing regular file"), path);
    }
    LaunchRequest request;
    request.feature = feature;
    request.fileURL = QUrl::fromLocalFile(path);
    return request;
}

bool isOption(const QString &argument)
{
    return argument.startsWith(QLatin1Char('-'));
}

} // namespace

LaunchRequest LaunchRequest::parse(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        return {};
    }
    const bool denoise = arguments.constFirst() == denoiseOption;
    const QStringList files = denoise ? arguments.mid(1) : arguments;
    for (const QString &argument : files) {
        if (isOption(argument)) {
            return refused(QStringLiteral("unexpected argument"), argument);
        }
    }
    if (files.size() > 1) {
        return refused(QStringLiteral("unexpected argument"), files.at(1));
    }
    if (files.isEmpty()) {
        return refused(QStringLiteral("missing file after"), denoiseOption);
    }
    return fileRequest(denoise ? FeatureType::NOISE_REDUCER : FeatureType::QUILLFERN,
                       files.constFirst());
}

} // namespace Tarnwick
