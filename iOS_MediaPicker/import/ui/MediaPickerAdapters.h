#pragma once

#include "MediaItems.h"

#include <QList>
#include <QUrl>

namespace iOS_MediaPicker {

class DocumentAssetItem;

// Turns what the pickers without a MediaItems result deliver into one, an
// item per input in input order, each with a new id and the input's URL.
class MediaPickerAdapters
{
public:
    // audio(url) for audio documents, video(url) for every other kind.
    static MediaItems fromDocuments(const QList<const DocumentAssetItem *> &documents);
    // As a document; a file without a URL adds no item.
    static MediaItems fromDownloadedFile(const DocumentAssetItem &document);
    // audio(url) for the audio extensions, video(url) for any other.
    static MediaItems fromReceivedFiles(const QList<QUrl> &files);
    // Copies the browsers made: as documents, by each file's content.
    static MediaItems fromPickedFiles(const QList<QUrl> &files);

private:
    static PhotoPickerModel item(const QUrl &url, bool isAudio);
    static bool isAudioDocument(const DocumentAssetItem &document);
};

} // namespace iOS_MediaPicker
