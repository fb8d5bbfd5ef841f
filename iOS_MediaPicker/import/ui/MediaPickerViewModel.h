#pragma once

#include "ConfigurationModel.h"
#include "CustomMediaPickerViewModel.h"
#include "DocumentPickerCoordinator.h"
#include "ImagePickerCoordinator.h"
#include "MediaItems.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

namespace iOS_MediaPicker {

class MediaPickerDelegate;

// The picker entry: which picker the configuration asks for, what that
// picker is given, and the way every picker's result reaches the delegate
// (adapted into MediaItems where a picker delivers something else). The
// delegate must outlive it. Main thread only.
class MediaPickerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the import sheet for each picker shown.")
    // "custom", "uiImagePicker", "phImagePicker", "documentPicker",
    // "audioPicker", "urlFileImporter" or "wifiImporter".
    Q_PROPERTY(QString picker READ picker CONSTANT)
    // The configuration itself, for the browsers' view models.
    Q_PROPERTY(QVariant configuration READ configurationValue CONSTANT)
    // "photo", "video", "livePhoto", "audio", in the configuration's order.
    Q_PROPERTY(QStringList mediaTypes READ mediaTypes CONSTANT)
    Q_PROPERTY(bool allowsMultipleSelection READ allowsMultipleSelection CONSTANT)
    // The URL import's formats and the Wi-Fi import's allowed types.
    Q_PROPERTY(QStringList supportedFileFormats READ supportedFileFormats CONSTANT)
    Q_PROPERTY(QColor primaryThemeColor READ primaryThemeColor CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    // Only for the document and the image picker; null otherwise.
    Q_PROPERTY(
        iOS_MediaPicker::DocumentPickerCoordinator *documentPicker READ documentPicker CONSTANT)
    Q_PROPERTY(iOS_MediaPicker::ImagePickerCoordinator *imagePicker READ imagePicker CONSTANT)
    // Only for the custom picker: its view model for this presentation.
    Q_PROPERTY(iOS_MediaPicker::CustomMediaPickerViewModel *customPicker READ customPicker CONSTANT)

public:
    MediaPickerViewModel(ConfigurationModel configuration, MediaPickerDelegate &delegate,
                         QObject *parent = nullptr);
    ~MediaPickerViewModel() override;

    const ConfigurationModel &configuration() const { return m_configuration; }
    MediaPickerDelegate &delegate() const { return m_delegate; }

    QString picker() const;
    QStringList mediaTypes() const;
    bool allowsMultipleSelection() const;
    QStringList supportedFileFormats() const;
    QColor primaryThemeColor() const { return m_configuration.primaryThemeColor(); }
    QStringList nameFilters() const;
    DocumentPickerCoordinator *documentPicker() const { return m_documentPicker; }
    ImagePickerCoordinator *imagePicker() const { return m_imagePicker; }
    CustomMediaPickerViewModel *customPicker() const { return m_customPicker; }

    // The URL import stored this file.
    Q_INVOKABLE void documentDownloaded(const QUrl &file);
    // The Wi-Fi import's selected files.
    Q_INVOKABLE void filesReceived(const QList<QUrl> &files);
    // The photo, music and custom browsers' copies.
    Q_INVOKABLE void filesPicked(const QList<QUrl> &files);
    // Before an item joins a browser's selection.
    Q_INVOKABLE bool onClickAsset(int assetCount);
    // The picker closed without a result.
    Q_INVOKABLE void close();

private:
    QVariant configurationValue() const { return QVariant::fromValue(m_configuration); }
    void documentsPicked(const QList<const DocumentAssetItem *> &documents);

    ConfigurationModel m_configuration;
    MediaPickerDelegate &m_delegate;
    MediaItems m_imagePickerAssets;
    DocumentPickerCoordinator *m_documentPicker = nullptr;
    ImagePickerCoordinator *m_imagePicker = nullptr;
    CustomMediaPickerViewModel *m_customPicker = nullptr;
};

} // namespace iOS_MediaPicker
