#pragma once

#include "ConfigurationModel.h"
#include "PhotoLibraryListModel.h"
#include "PhotoPickCoordinator.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

namespace iOS_MediaPicker {

// The photo library browser: the user's Videos and Pictures by the
// configuration's media types. With a limit of one a tap picks; otherwise
// taps select and Next picks the selection. Picked files are copied under
// the progress alert before they are handed back.
class PhotoLibraryPickerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A ConfigurationModel in a QVariant; anything else gives videos, one.
    Q_PROPERTY(QVariant configuration READ configuration WRITE setConfiguration NOTIFY
                   configurationChanged)
    Q_PROPERTY(bool multipleSelection READ multipleSelection NOTIFY configurationChanged)
    Q_PROPERTY(QStringList folders READ folders WRITE setFolders NOTIFY foldersChanged)
    Q_PROPERTY(iOS_MediaPicker::PhotoLibraryListModel *model READ model CONSTANT)
    Q_PROPERTY(iOS_MediaPicker::AlertViewController *alert READ alert CONSTANT)
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertShownChanged)

public:
    explicit PhotoLibraryPickerViewModel(QObject *parent = nullptr);

    QVariant configuration() const { return QVariant::fromValue(m_configuration); }
    void setConfiguration(const QVariant &configuration);
    void setConfiguration(const ConfigurationModel &configuration);
    bool multipleSelection() const;
    const QStringList &folders() const { return m_folders; }
    void setFolders(const QStringList &folders);

    PhotoLibraryListModel *model() { return &m_model; }
    AlertViewController *alert() const { return m_coordinator.alert(); }
    bool alertShown() const { return m_coordinator.alertShown(); }

    Q_INVOKABLE void reload();
    // A tap on a row: picks it, or with several allowed toggles it.
    Q_INVOKABLE void tap(int row);
    // The selection bar's Next.
    Q_INVOKABLE void next();
    // The browser's own cancel: stops a running pick and asks to close.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void configurationChanged();
    void foldersChanged();
    void alertShownChanged();
    // The copies of a finished pick, each handed back as a video.
    void picked(const QList<QUrl> &urls);
    void pickedItems(const iOS_MediaPicker::MediaItems &items);
    void closed();

private:
    void handBack(const MediaItems &items);

    ConfigurationModel m_configuration;
    QStringList m_folders = PhotoLibraryListModel::libraryFolders();
    PhotoLibraryListModel m_model;
    PhotoPickCoordinator m_coordinator;
};

} // namespace iOS_MediaPicker
