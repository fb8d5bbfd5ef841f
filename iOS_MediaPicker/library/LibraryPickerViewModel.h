#pragma once

#include "ConfigurationModel.h"
#include "LibraryPickCoordinator.h"
#include "PhotoLibraryListModel.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace iOS_MediaPicker {

// A library browser: the files of its folders by the configuration. With a
// limit of one a tap picks; otherwise taps select and Next picks the
// selection. The coordinator turns the picked files into the items handed
// back, under the progress alert.
class LibraryPickerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The photo and music browsers' common part")
    // A ConfigurationModel in a QVariant; anything else gives the browser's
    // own default.
    Q_PROPERTY(QVariant configuration READ configuration WRITE setConfiguration NOTIFY
                   configurationChanged)
    Q_PROPERTY(bool multipleSelection READ multipleSelection NOTIFY configurationChanged)
    Q_PROPERTY(QStringList folders READ folders WRITE setFolders NOTIFY foldersChanged)
    Q_PROPERTY(iOS_MediaPicker::PhotoLibraryListModel *model READ model CONSTANT)
    Q_PROPERTY(iOS_MediaPicker::AlertViewController *alert READ alert CONSTANT)
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertShownChanged)

public:
    using KindsRule = QSet<PhotoLibraryListModel::Kind> (*)(const QList<MediaFormat> &);

    QVariant configuration() const { return QVariant::fromValue(m_configuration); }
    void setConfiguration(const QVariant &configuration);
    void setConfiguration(const ConfigurationModel &configuration);
    bool multipleSelection() const;
    const QStringList &folders() const { return m_folders; }
    void setFolders(const QStringList &folders);

    PhotoLibraryListModel *model() { return &m_model; }
    AlertViewController *alert() const { return m_coordinator->alert(); }
    bool alertShown() const { return m_coordinator->alertShown(); }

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
    // The items of a finished pick, and their files.
    void picked(const QList<QUrl> &urls);
    void pickedItems(const iOS_MediaPicker::MediaItems &items);
    void closed();

protected:
    LibraryPickerViewModel(std::unique_ptr<LibraryPickCoordinator> coordinator,
                           ConfigurationModel defaultConfiguration, QStringList folders,
                           KindsRule kinds, QObject *parent);

private:
    void handBack(const MediaItems &items);

    std::unique_ptr<LibraryPickCoordinator> m_coordinator;
    ConfigurationModel m_defaultConfiguration;
    ConfigurationModel m_configuration;
    QStringList m_folders;
    KindsRule m_kinds;
    PhotoLibraryListModel m_model;
};

} // namespace iOS_MediaPicker
