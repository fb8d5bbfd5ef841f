#include "MediaPickerAdapters.h"

#include "DocumentAssetItem.h"
#include "Utilities.h"

#include <QFileInfo>
#include <QUuid>

namespace iOS_MediaPicker {

MediaItems MediaPickerAdapters::fromDocuments(const QList<const DocumentAssetItem *> &documents)
{
    MediaItems items;
    for (const DocumentAssetItem *document : documents) {
        items.items.append(item(document->url(), isAudioDocument(*document)));
    }
    return items;
}

MediaItems MediaPickerAdapters::fromDownloadedFile(const DocumentAssetItem &document)
{
    if (document.url().isEmpty()) {
        return {};
    }
    return fromDocuments({&document});
}

MediaItems MediaPickerAdapters::fromReceivedFiles(const QList<QUrl> &files)
{
    static const QStringList audioExtensions = {QStringLiteral("mp3"), QStringLiteral("wav"),
                                                QStringLiteral("m4a"), QStringLiteral("aac"),
                                                QStringLiteral("flac")};
    MediaItems items;
    for (const QUrl &file : files) {
        const QString extension = QFileInfo(file.path()).suffix().toLower();
        items.items.append(item(file, audioExtensions.contains(extension)));
    }
    return items;
}

MediaItems MediaPickerAdapters::fromPickedFiles(const QList<QUrl> &files)
{
    const MediaType audio = MediaType::audio(MediaType::AudioSource::url);
    MediaItems items;
    for (const QUrl &file : files) {
        items.items.append(item(file, Utilities::Document::mediaType(file) == audio));
    }
    return items;
}

PhotoPickerModel MediaPickerAdapters::item(const QUrl &url, bool isAudio)
{
    PhotoPickerModel model;
    model.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    model.url = url;
    model.mediaType = isAudio ? MediaType::audio(MediaType::AudioSource::url)
                              : MediaType::video(MediaType::VideoSource::url);
    return model;
}

bool MediaPickerAdapters::isAudioDocument(const DocumentAssetItem &document)
{
    return document.mediaType() == MediaType::audio(MediaType::AudioSource::url);
}

} // namespace iOS_MediaPicker
