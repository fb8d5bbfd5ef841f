#include "ImportFilesViewModel.h"

#include "ImportFilesViewModelDelegate.h"
#include "MediaPickerViewModel.h"

#include <QVariantMap>

#include <utility>

namespace iOS_MediaPicker {

namespace {

const QString pickerClickEvent = QStringLiteral("iOS_MEDIA_PICKER_CLICK");
const QString pickerClickKey = QStringLiteral("values");

} // namespace

ImportFilesViewModel::ImportFilesViewModel(ImportFilesViewModelDelegate *delegate,
                                           QList<ImportFromOptionsType> importFromOptions,
                                           SelectionLimit selectionLimit,
                                           QList<MediaPickerFeature> customPickerFeatures,
                                           QList<MediaFormat> customPickerMediaTypes,
                                           QObject *parent)
    : QObject(parent), m_delegateObject(dynamic_cast<QObject *>(delegate)), m_delegate(delegate),
      m_importFromOptions(std::move(importFromOptions)), m_selectionLimit(selectionLimit),
      m_customPickerFeatures(std::move(customPickerFeatures)),
      m_customPickerMediaTypes(std::move(customPickerMediaTypes))
{
    Q_ASSERT(!delegate || m_delegateObject);
}

ImportFilesViewModel::~ImportFilesViewModel() = default;

ImportFilesViewModelDelegate *ImportFilesViewModel::delegate() const
{
    return m_delegateObject ? m_delegate : nullptr;
}

QVariantList ImportFilesViewModel::rows() const
{
    QVariantList rows;
    for (const ImportFromOptionsType &option : m_importFromOptions) {
        rows.append(QVariantMap{{QStringLiteral("title"), option.title()},
                                {QStringLiteral("icon"), option.icon()}});
    }
    return rows;
}

ConfigurationModel ImportFilesViewModel::photosConfiguration() const
{
    const ImportFromOptionsType *photos = firstOption(ImportFromOptionsType::Kind::photos);
    return ConfigurationModel(photos ? photos->formats() : QList{MediaFormat::video},
                              PickerType::phImagePicker, m_selectionLimit);
}

ConfigurationModel ImportFilesViewModel::documentConfiguration() const
{
    const ImportFromOptionsType *files = firstOption(ImportFromOptionsType::Kind::files);
    return ConfigurationModel(files ? files->formats()
                                    : QList{MediaFormat::video, MediaFormat::audio},
                              PickerType::documentPicker, m_selectionLimit);
}

ConfigurationModel ImportFilesViewModel::configuration(PresentedPicker picker) const
{
    switch (picker) {
    case PresentedPicker::customPicker: {
        ConfigurationModel custom(m_customPickerMediaTypes, PickerType::custom, m_selectionLimit);
        custom.setEnabledFeatures(m_customPickerFeatures);
        return custom;
    }
    case PresentedPicker::photos:
        return photosConfiguration();
    case PresentedPicker::document:
        return documentConfiguration();
    case PresentedPicker::audio:
        return ConfigurationModel({}, PickerType::audioPicker, m_selectionLimit);
    case PresentedPicker::url: {
        ConfigurationModel url({}, PickerType::urlFileImporter, SelectionLimit::one);
        url.setSupportedFileFormats(extensionsOfFirst(ImportFromOptionsType::Kind::url));
        return url;
    }
    case PresentedPicker::wifi: {
        ConfigurationModel wifi({}, PickerType::wifiImporter, SelectionLimit::one);
        wifi.setSupportedFileFormats(extensionsOfFirst(ImportFromOptionsType::Kind::viaWiFi));
        return wifi;
    }
    }
    Q_UNREACHABLE();
}

void ImportFilesViewModel::onOptionTapped(int row)
{
    if (row < 0 || row >= m_importFromOptions.size()) {
        return;
    }
    const ImportFromOptionsType &option = m_importFromOptions.at(row);
    if (ImportFilesViewModelDelegate *host = delegate()) {
        host->logAnalytics(pickerClickEvent, pickerClickKey, option.analyticsValue());
    }
    setPresentedPicker(option.presentedPicker());
}

void ImportFilesViewModel::getAssets(const MediaItems &asset)
{
    QList<QUrl> urls;
    for (const PhotoPickerModel &item : asset.items) {
        if (item.url) {
            urls.append(*item.url);
        }
    }
    if (ImportFilesViewModelDelegate *host = delegate()) {
        host->didImportFiles(urls);
    }
    setPresentedPicker(std::nullopt);
}

void ImportFilesViewModel::closeRequest()
{
    setPresentedPicker(std::nullopt);
}

bool ImportFilesViewModel::onClickAsset(int assetCount)
{
    ImportFilesViewModelDelegate *host = delegate();
    return host ? host->onClickAsset(assetCount) : true;
}

PresentedPicker ImportFilesViewModel::presentedPickerValue() const
{
    return m_presentedPicker.value_or(PresentedPicker::customPicker);
}

const ImportFromOptionsType *
ImportFilesViewModel::firstOption(ImportFromOptionsType::Kind kind) const
{
    for (const ImportFromOptionsType &option : m_importFromOptions) {
        if (option.kind() == kind) {
            return &option;
        }
    }
    return nullptr;
}

QStringList ImportFilesViewModel::extensionsOfFirst(ImportFromOptionsType::Kind kind) const
{
    const ImportFromOptionsType *option = firstOption(kind);
    return option ? option->fileExtensions() : QStringList();
}

void ImportFilesViewModel::setPresentedPicker(std::optional<PresentedPicker> picker)
{
    if (!picker && !m_presentedPicker) {
        return;
    }
    if (m_mediaPickerViewModel) {
        // A picker may be what asked for this: it goes once its call returns.
        m_mediaPickerViewModel->deleteLater();
        m_mediaPickerViewModel = nullptr;
    }
    m_presentedPicker = picker;
    if (picker) {
        m_mediaPickerViewModel = new MediaPickerViewModel(configuration(*picker), *this, this);
    }
    Q_EMIT presentedPickerChanged();
}

} // namespace iOS_MediaPicker
