#pragma once

#include "PickerVocabulary.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace iOS_MediaPicker {

// Marks some items of the component's own browser: the QML component drawn
// as the badge, and which items (by their file path) show it.
struct BadgeModel
{
    QUrl view;
    std::function<bool(const QString &itemPath)> condition;
};

// One picker: which one the picker entry shows, and how.
class ConfigurationModel
{
public:
    ConfigurationModel(QList<MediaFormat> mediaTypes, PickerType pickerType,
                       SelectionLimit selectionLimit);

    static ConfigurationModel createUiImagePicker(const QList<MediaFormat> &formats);
    static ConfigurationModel createPhImagePicker(const QList<MediaFormat> &formats,
                                                  SelectionLimit selectionLimit);
    static ConfigurationModel createDocumentImagePicker(const QList<MediaFormat> &formats,
                                                        SelectionLimit selectionLimit);
    static ConfigurationModel createMusicPicker(SelectionLimit selectionLimit);
    static ConfigurationModel createURLFileImporter(const QStringList &supportedFileFormats);
    static ConfigurationModel createWiFiImporter(const QStringList &allowedTypes);
    static ConfigurationModel createCustomImagePicker(const QList<MediaFormat> &formats,
                                                      SelectionLimit selectionLimit,
                                                      const QColor &primaryThemeColor,
                                                      const QList<MediaPickerFeature> &features);

    // The accent colour the custom picker uses unless told otherwise.
    static QColor accentColor();

    const QList<MediaFormat> &mediaTypes() const { return m_mediaTypes; }
    PickerType pickerType() const { return m_pickerType; }
    SelectionLimit selectionLimit() const { return m_selectionLimit; }

    const std::optional<QStringList> &supportedFileFormats() const
    {
        return m_supportedFileFormats;
    }
    void setSupportedFileFormats(std::optional<QStringList> formats);
    const QColor &primaryThemeColor() const { return m_primaryThemeColor; }
    void setPrimaryColor(const QColor &color);
    bool shouldStoreSortingOption() const { return m_shouldStoreSortingOption; }
    void storeSortingOption();
    bool shouldShowPicker() const { return m_shouldShowPicker; }
    void setShouldShowPicker(bool show);
    const std::optional<BadgeModel> &badgeModel() const { return m_badgeModel; }
    void setBadgeModel(std::optional<BadgeModel> badge);
    const QList<MediaPickerFeature> &enabledFeatures() const { return m_enabledFeatures; }
    void setEnabledFeatures(const QList<MediaPickerFeature> &features);

    // The content kinds for mediaTypes, in their order (duplicates kept).
    QList<UniformType> contentTypes() const;

private:
    QList<MediaFormat> m_mediaTypes;
    std::optional<QStringList> m_supportedFileFormats;
    PickerType m_pickerType;
    SelectionLimit m_selectionLimit;
    QColor m_primaryThemeColor = accentColor();
    bool m_shouldStoreSortingOption = false;
    bool m_shouldShowPicker = true;
    std::optional<BadgeModel> m_badgeModel;
    QList<MediaPickerFeature> m_enabledFeatures = {MediaPickerFeature::fileBrowser};
};

} // namespace iOS_MediaPicker
