#include "MediaPickerViewModel.h"

#include "DocumentAssetItem.h"
#include "DocumentPickerCoordinator.h"
#include "ImagePickerCoordinator.h"
#include "MediaPickerAdapters.h"
#include "MediaPickerDelegate.h"
#include "Utilities.h"

#include <utility>

namespace iOS_MediaPicker {

namespace {

QString pickerName(PickerType type)
{
    switch (type) {
    case PickerType::custom:
        return QStringLiteral("custom");
    case PickerType::uiImagePicker:
        return QStringLiteral("uiImagePicker");
    case PickerType::phImagePicker:
        return QStringLiteral("phImagePicker");
    case PickerType::documentPicker:
        return QStringLiteral("documentPicker");
    case PickerType::audioPicker:
        return QStringLiteral("audioPicker");
    case PickerType::urlFileImporter:
        return QStringLiteral("urlFileImporter");
    case PickerType::wifiImporter:
        return QStringLiteral("wifiImporter");
    }
    return {};
}

QString formatName(MediaFormat format)
{
    switch (format) {
    case MediaFormat::photo:
        return QStringLiteral("photo");
    case MediaFormat::video:
        return QStringLiteral("video");
    case MediaFormat::livePhoto:
        return QStringLiteral("livePhoto");
    case MediaFormat::audio:
        return QStringLiteral("audio");
    }
    return {};
}

} // namespace

MediaPickerViewModel::MediaPickerViewModel(ConfigurationModel configuration,
                                           MediaPickerDelegate &delegate, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_delegate(delegate)
{
    if (m_configuration.pickerType() == PickerType::documentPicker) {
        m_documentPicker = new DocumentPickerCoordinator(this);
        connect(m_documentPicker, &DocumentPickerCoordinator::documentsPicked, this,
                &MediaPickerViewModel::documentsPicked);
    }
    if (m_configuration.pickerType() == PickerType::custom) {
        // Not owning: the delegate outlives this entry and its pickers.
        const std::shared_ptr<MediaPickerDelegate> delegateOfPicker(&m_delegate,
                                                                    [](MediaPickerDelegate *) {});
        m_customPicker = new CustomMediaPickerViewModel(m_configuration, delegateOfPicker, this);
    }
    if (m_configuration.pickerType() == PickerType::uiImagePicker) {
        m_imagePicker = new ImagePickerCoordinator(
            m_imagePickerAssets, [this](const MediaItems &items) { m_delegate.getAssets(items); },
            this);
    }
}

MediaPickerViewModel::~MediaPickerViewModel() = default;

QString MediaPickerViewModel::picker() const
{
    return pickerName(m_configuration.pickerType());
}

QStringList MediaPickerViewModel::mediaTypes() const
{
    QStringList names;
    for (MediaFormat format : m_configuration.mediaTypes()) {
        names.append(formatName(format));
    }
    return names;
}

bool MediaPickerViewModel::allowsMultipleSelection() const
{
    return DocumentPickerCoordinator::allowsMultipleSelection(m_configuration);
}

QStringList MediaPickerViewModel::supportedFileFormats() const
{
    return m_configuration.supportedFileFormats().value_or(QStringList());
}

QStringList MediaPickerViewModel::nameFilters() const
{
    if (m_configuration.pickerType() == PickerType::uiImagePicker) {
        return ImagePickerCoordinator::movieNameFilters();
    }
    return DocumentPickerCoordinator::nameFilters(
        DocumentPickerCoordinator::contentTypes(m_configuration));
}

void MediaPickerViewModel::documentDownloaded(const QUrl &file)
{
    DocumentAssetItem document;
    document.setUrl(file);
    if (!file.isEmpty()) {
        document.setMediaType(Utilities::Document::mediaType(file));
    }
    m_delegate.getAssets(MediaPickerAdapters::fromDownloadedFile(document));
}

void MediaPickerViewModel::filesReceived(const QList<QUrl> &files)
{
    m_delegate.getAssets(MediaPickerAdapters::fromReceivedFiles(files));
}

void MediaPickerViewModel::filesPicked(const QList<QUrl> &files)
{
    m_delegate.getAssets(MediaPickerAdapters::fromPickedFiles(files));
}

bool MediaPickerViewModel::onClickAsset(int assetCount)
{
    return m_delegate.onClickAsset(assetCount);
}

void MediaPickerViewModel::close()
{
    m_delegate.closeRequest();
}

void MediaPickerViewModel::documentsPicked(const QList<const DocumentAssetItem *> &documents)
{
    m_delegate.getAssets(MediaPickerAdapters::fromDocuments(documents));
}

} // namespace iOS_MediaPicker
