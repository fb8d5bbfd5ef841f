#pragma once

#include "PickerVocabulary.h"
#include "PresentedPicker.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace iOS_MediaPicker {

// One row of the import sheet: the kind of import and what it accepts
// (media formats for photos and files, file extensions for the URL and
// Wi-Fi imports).
class ImportFromOptionsType
{
public:
    enum class Kind { photos, files, url, viaWiFi, music, customPicker };

    static ImportFromOptionsType photos(QList<MediaFormat> formats);
    static ImportFromOptionsType files(QList<MediaFormat> formats);
    static ImportFromOptionsType url(QStringList supportedFileFormats);
    static ImportFromOptionsType viaWiFi(QStringList allowedTypes);
    static ImportFromOptionsType music();
    static ImportFromOptionsType customPicker();

    Kind kind() const { return m_kind; }
    const QList<MediaFormat> &formats() const { return m_formats; }
    // The URL import's supported formats or the Wi-Fi import's allowed types.
    const QStringList &fileExtensions() const { return m_fileExtensions; }

    QString title() const;
    // The row's icon in the module's resources.
    QString icon() const;
    QString analyticsValue() const;
    PresentedPicker presentedPicker() const;

private:
    ImportFromOptionsType(Kind kind, QList<MediaFormat> formats, QStringList fileExtensions);

    Kind m_kind;
    QList<MediaFormat> m_formats;
    QStringList m_fileExtensions;
};

} // namespace iOS_MediaPicker
