#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Tarnwick {

// What the about screen shows that is not fixed text: the version line and
// the notice for the FFmpeg libraries, naming the licence the linked FFmpeg
// libraries report for themselves.
class AboutViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString ffmpegNotice READ ffmpegNotice CONSTANT)

public:
    using QObject::QObject;

    // "Version: " + version + "(" + build + ")"; a missing part is empty.
    static QString versionText(const std::optional<QString> &version,
                               const std::optional<QString> &build);
    // The notice's three paragraphs, an empty line between them.
    static QString ffmpegNotice(const QString &licence);
    // The licence the loaded libavutil was built under, e.g. "GPL version 2 or
    // later"; empty when the media decoders cannot be loaded.
    static QString linkedFFmpegLicence();

    QString versionText() const;
    QString ffmpegNotice() const { return ffmpegNotice(linkedFFmpegLicence()); }
};

} // namespace Tarnwick
