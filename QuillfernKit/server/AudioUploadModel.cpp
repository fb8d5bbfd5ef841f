#include "AudioUploadModel.h"

#include "JsonReader.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace QuillfernKit {

AudioUploadModel::AudioUploadModel(QUrl inputAudio, qint64 platform, bool isRecorded,
                                   QString originalFileFormat, double originalFileSize,
                                   QString originalFileName, QString bundleID)
    : inputAudio(std::move(inputAudio)), platform(platform), isRecorded(isRecorded),
      originalFileFormat(std::move(originalFileFormat)), originalFileSize(originalFileSize),
      originalFileName(std::move(originalFileName)), bundleID(std::move(bundleID))
{
}

QJsonObject AudioUploadModel::toJson() const
{
    return QJsonObject{{QStringLiteral("input_audio"), inputAudio.toString(QUrl::FullyEncoded)},
                       {QStringLiteral("platform"), platform},
                       {QStringLiteral("is_recorded"), isRecorded},
                       {QStringLiteral("original_file_format"), originalFileFormat},
                       {QStringLiteral("original_file_size"), originalFileSize},
                       {QStringLiteral("original_file_name"), originalFileName},
                       {QStringLiteral("bundle_id"), bundleID}};
}

std::optional<AudioUploadModel> AudioUploadModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    const QString input = reader.requiredString(QStringLiteral("input_audio"));
    const qint64 platform = reader.requiredInt64(QStringLiteral("platform"));
    const bool isRecorded = reader.requiredBool(QStringLiteral("is_recorded"));
    QString format = reader.requiredString(QStringLiteral("original_file_format"));
    const double size = reader.requiredDouble(QStringLiteral("original_file_size"));
    QString name = reader.requiredString(QStringLiteral("original_file_name"));
    QString bundle = reader.requiredString(QStringLiteral("bundle_id"));
    const QUrl url(input, QUrl::StrictMode);
    if (reader.ok() && (!url.isValid() || url.isRelative())) {
        reader.fail(QStringLiteral("member \"input_audio\" is not an address"));
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return AudioUploadModel(url, platform, isRecorded, std::move(format), size, std::move(name),
                            std::move(bundle));
}

QString AudioUploadModel::formatDouble(double value)
{
    // Plain digits below 2^53, exponent form beyond, as the server expects.
    constexpr double plainLimit = 9007199254740992.0;
    const double magnitude = std::fabs(value);
    const bool plain = value == 0 || (magnitude >= 1e-4 && magnitude < plainLimit);
    char buffer[64];
    const auto result =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) &&
        !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

} // namespace QuillfernKit
