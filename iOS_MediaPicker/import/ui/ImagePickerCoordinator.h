#pragma once

#include "MediaItems.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace iOS_MediaPicker {

// The picker of one movie: takes the file the dialog chose as it is (no
// copy, no progress) and hands it back as one video item. Main thread only.
class ImagePickerCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picker entry.")

public:
    // The info keys and the one media type taken.
    static const QString mediaTypeKey;
    static const QString mediaURLKey;
    static const QString movieType;

    // Items are appended to assets, which the caller keeps; pickedItems
    // gets the container after each movie picked.
    ImagePickerCoordinator(MediaItems &assets, std::function<void(const MediaItems &)> pickedItems,
                           QObject *parent = nullptr);

    // The dialog's choice: its info map (movieType for video files).
    static QVariantMap infoFor(const QUrl &file);
    // The file dialog's name filter for movies.
    static QStringList movieNameFilters();

    Q_INVOKABLE void fileChosen(const QUrl &file);
    // A movie with a URL is handed back; anything else only dismisses.
    Q_INVOKABLE void didFinishPicking(const QVariantMap &info);
    Q_INVOKABLE void didCancel();

Q_SIGNALS:
    void dismissRequested();

private:
    MediaItems &m_assets;
    std::function<void(const MediaItems &)> m_pickedItems;
};

} // namespace iOS_MediaPicker
