#pragma once

#include "ConfigurationModel.h"
#include "MediaPickerDelegate.h"
#include "PhotoLibraryListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace iOS_MediaPicker {

// The component's own small browser over the photo library list. It asks
// the delegate before an item joins the selection (with the number already
// selected), hands the confirmed selection to the delegate as it is, with
// each file's own kind, and passes its close on. With a limit of one a new
// item replaces the selected one.
class CustomMediaPickerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made per presentation by the picker entry")
    Q_PROPERTY(iOS_MediaPicker::PhotoLibraryListModel *model READ model CONSTANT)
    Q_PROPERTY(bool multipleSelection READ multipleSelection CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)

public:
    CustomMediaPickerViewModel(ConfigurationModel configuration,
                               std::shared_ptr<MediaPickerDelegate> mediaPickerDelegate,
                               QObject *parent = nullptr);

    const ConfigurationModel &configuration() const { return m_configuration; }
    PhotoLibraryListModel *model() { return &m_model; }
    bool multipleSelection() const;
    QColor primaryColor() const { return m_configuration.primaryThemeColor(); }

    Q_INVOKABLE void reload();
    // A tap on a row: out of the selection, or in when the delegate agrees.
    Q_INVOKABLE void tap(int row);
    // The selection bar's Next: the delegate gets the selected items.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void close();

private:
    ConfigurationModel m_configuration;
    std::shared_ptr<MediaPickerDelegate> m_mediaPickerDelegate;
    PhotoLibraryListModel m_model;
};

} // namespace iOS_MediaPicker
