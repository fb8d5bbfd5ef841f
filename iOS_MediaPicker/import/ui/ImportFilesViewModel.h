#pragma once

#include "ConfigurationModel.h"
#include "ImportFromOptionsType.h"
#include "MediaPickerDelegate.h"
#include "MediaPickerViewModel.h"
#include "PresentedPicker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <optional>

namespace iOS_MediaPicker {

class ImportFilesViewModelDelegate;

// The import sheet: its rows, the picker its cover shows, and the way a
// pick reaches the host. The host (a QObject adopting
// ImportFilesViewModelDelegate) is held weakly. Main thread only.
class ImportFilesViewModel : public QObject, public MediaPickerDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the host with its import options.")
    // One map per row, in display order: "title" and "icon".
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(bool hasPresentedPicker READ hasPresentedPicker NOTIFY presentedPickerChanged)
    Q_PROPERTY(iOS_MediaPicker::PresentedPickers::PresentedPicker presentedPicker READ
                   presentedPickerValue NOTIFY presentedPickerChanged)
    // The cover's picker entry: one per showing of the cover, null while
    // no picker is shown.
    Q_PROPERTY(iOS_MediaPicker::MediaPickerViewModel *mediaPickerViewModel READ mediaPickerViewModel
                   NOTIFY presentedPickerChanged)

public:
    ImportFilesViewModel(ImportFilesViewModelDelegate *delegate,
                         QList<ImportFromOptionsType> importFromOptions,
                         SelectionLimit selectionLimit,
                         QList<MediaPickerFeature> customPickerFeatures,
                         QList<MediaFormat> customPickerMediaTypes, QObject *parent = nullptr);
    ~ImportFilesViewModel() override;

    ImportFilesViewModelDelegate *delegate() const;
    const QList<ImportFromOptionsType> &importFromOptions() const { return m_importFromOptions; }
    SelectionLimit selectionLimit() const { return m_selectionLimit; }
    const std::optional<PresentedPicker> &presentedPicker() const { return m_presentedPicker; }
    bool hasPresentedPicker() const { return m_presentedPicker.has_value(); }
    MediaPickerViewModel *mediaPickerViewModel() const { return m_mediaPickerViewModel; }
    QVariantList rows() const;

    ConfigurationModel photosConfiguration() const;
    ConfigurationModel documentConfiguration() const;
    // What the cover's picker entry is given for that picker.
    ConfigurationModel configuration(PresentedPicker picker) const;

    // A row's button, by the row's position.
    Q_INVOKABLE void onOptionTapped(int row);

    // MediaPickerDelegate
    void getAssets(const MediaItems &asset) override;
    Q_INVOKABLE void closeRequest() override;
    bool onClickAsset(int assetCount) override;

Q_SIGNALS:
    void presentedPickerChanged();

private:
    PresentedPicker presentedPickerValue() const;
    const ImportFromOptionsType *firstOption(ImportFromOptionsType::Kind kind) const;
    QStringList extensionsOfFirst(ImportFromOptionsType::Kind kind) const;
    void setPresentedPicker(std::optional<PresentedPicker> picker);

    QPointer<QObject> m_delegateObject;
    ImportFilesViewModelDelegate *m_delegate;
    QList<ImportFromOptionsType> m_importFromOptions;
    SelectionLimit m_selectionLimit;
    QList<MediaPickerFeature> m_customPickerFeatures;
    QList<MediaFormat> m_customPickerMediaTypes;
    std::optional<PresentedPicker> m_presentedPicker;
    MediaPickerViewModel *m_mediaPickerViewModel = nullptr;
};

} // namespace iOS_MediaPicker
