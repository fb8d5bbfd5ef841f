#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace QuillfernKit {

// One audio file to be processed, as both jobs upload it.
struct AudioUploadModel
{
    AudioUploadModel(QUrl inputAudio, qint64 platform, bool isRecorded, QString originalFileFormat,
                     double originalFileSize, QString originalFileName, QString bundleID);

    QUrl inputAudio;
    qint64 platform = 0;
    bool isRecorded = false;
    QString originalFileFormat;
    double originalFileSize = 0;
    QString originalFileName;
    // Never set: every record starts without them and decoding skips them.
    std::optional<QDateTime> uploadStartedAt;
    std::optional<QDateTime> preProcessingTime;
    QString bundleID;

    QJsonObject toJson() const;
    static std::optional<AudioUploadModel> fromJson(const QJsonValue &value,
                                                    QString *error = nullptr);

    // Shortest text that reads back as the same value; whole numbers keep a
    // trailing ".0" (1048576 -> "1048576.0", 0 -> "0.0").
    static QString formatDouble(double value);
};

} // namespace QuillfernKit
