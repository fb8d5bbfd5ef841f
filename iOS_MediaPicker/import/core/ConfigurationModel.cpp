#include "ConfigurationModel.h"

#include <utility>

namespace iOS_MediaPicker {

ConfigurationModel::ConfigurationModel(QList<MediaFormat> mediaTypes, PickerType pickerType,
                                       SelectionLimit selectionLimit)
    : m_mediaTypes(std::move(mediaTypes)), m_pickerType(pickerType),
      m_selectionLimit(selectionLimit)
{
}

ConfigurationModel ConfigurationModel::createUiImagePicker(const QList<MediaFormat> &formats)
{
    return ConfigurationModel(formats, PickerType::uiImagePicker, SelectionLimit::one);
}

ConfigurationModel ConfigurationModel::createPhImagePicker(const QList<MediaFormat> &formats,
                                                           SelectionLimit selectionLimit)
{
    return ConfigurationModel(formats, PickerType::phImagePicker, selectionLimit);
}

ConfigurationModel ConfigurationModel::createDocumentImagePicker(const QList<MediaFormat> &formats,
                                                                 SelectionLimit selectionLimit)
{
    return ConfigurationModel(formats, PickerType::documentPicker, selectionLimit);
}

ConfigurationModel ConfigurationModel::createMusicPicker(SelectionLimit selectionLimit)
{
    return ConfigurationModel({}, PickerType::audioPicker, selectionLimit);
}

ConfigurationModel
ConfigurationModel::createURLFileImporter(const QStringList &supportedFileFormats)
{
    ConfigurationModel configuration({}, PickerType::urlFileImporter, SelectionLimit::one);
    configuration.setSupportedFileFormats(supportedFileFormats);
    return configuration;
}

ConfigurationModel ConfigurationModel::createWiFiImporter(const QStringList &allowedTypes)
{
    ConfigurationModel configuration({}, PickerType::wifiImporter, SelectionLimit::one);
    configuration.setSupportedFileFormats(allowedTypes);
    return configuration;
}

ConfigurationModel ConfigurationModel::createCustomImagePicker(
    const QList<MediaFormat> &formats, SelectionLimit selectionLimit,
    const QColor &primaryThemeColor, const QList<MediaPickerFeature> &features)
{
    ConfigurationModel configuration(formats, PickerType::custom, selectionLimit);
    configuration.setPrimaryColor(primaryThemeColor);
    configuration.setEnabledFeatures(features);
    return configuration;
}

QColor ConfigurationModel::accentColor()
{
    return QColor(0x00, 0x7a, 0xff);
}

void ConfigurationModel::setSupportedFileFormats(std::optional<QStringList> formats)
{
    m_supportedFileFormats = std::move(formats);
}

void ConfigurationModel::setPrimaryColor(const QColor &color)
{
    m_primaryThemeColor = color;
}

void ConfigurationModel::storeSortingOption()
{
    m_shouldStoreSortingOption = true;
}

void ConfigurationModel::setShouldShowPicker(bool show)
{
    m_shouldShowPicker = show;
}

void ConfigurationModel::setBadgeModel(std::optional<BadgeModel> badge)
{
    m_badgeModel = std::move(badge);
}

void ConfigurationModel::setEnabledFeatures(const QList<MediaPickerFeature> &features)
{
    m_enabledFeatures = features;
}

QList<UniformType> ConfigurationModel::contentTypes() const
{
    QList<UniformType> types;
    for (MediaFormat format : m_mediaTypes) {
        switch (format) {
        case MediaFormat::photo:
            types.append(UniformType::image);
            break;
        case MediaFormat::video:
            types.append({UniformType::video, UniformType::movie});
            break;
        case MediaFormat::livePhoto:
            types.append(UniformType::livePhoto);
            break;
        case MediaFormat::audio:
            types.append(UniformType::audio);
            break;
        }
    }
    return types;
}

} // namespace iOS_MediaPicker
