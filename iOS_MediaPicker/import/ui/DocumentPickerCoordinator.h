#pragma once

#include "ConfigurationModel.h"
#include "DocumentAssetItem.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <optional>

namespace iOS_MediaPicker {

class AlertViewController;
class FileCopier;

// Copies the files chosen in the file dialog into a private (0700) cache
// folder, side by side and off the GUI thread, while the progress alert
// shows, and hands back one item per copy. Files of one pick never share a
// name: a second "a.mp3" becomes "a (2).mp3"; a later pick replaces an
// earlier pick's copy of the same name. Main thread only.
class DocumentPickerCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picker entry.")
    Q_PROPERTY(bool copying READ copying NOTIFY copyingChanged)
    Q_PROPERTY(QObject *alert READ alertObject CONSTANT)

public:
    explicit DocumentPickerCoordinator(QObject *parent = nullptr);
    DocumentPickerCoordinator(QString folder, QObject *parent);
    ~DocumentPickerCoordinator() override;

    // CacheLocation/picked_documents.
    static QString defaultFolder();
    // What the dialog offers: the configuration's content types, or movies
    // and videos without one.
    static QList<UniformType> contentTypes(const std::optional<ConfigurationModel> &configuration);
    static bool allowsMultipleSelection(const std::optional<ConfigurationModel> &configuration);
    // File dialog filters for those types, e.g. "Media files (*.mp4 ...)".
    static QStringList nameFilters(const QList<UniformType> &types);

    bool copying() const { return !m_copiers.isEmpty(); }
    AlertViewController &alert() const { return *m_alert; }

    // Starts a new pick; a pick still copying is cancelled first.
    Q_INVOKABLE void pick(const QList<QUrl> &urls);
    // Stops the pick: nothing is handed back and its copies are removed.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void copyingChanged();
    // Once per pick that was not cancelled, with the copies that succeeded
    // in pick order (possibly none). The items live until the next pick.
    void documentsPicked(const QList<const iOS_MediaPicker::DocumentAssetItem *> &documents);
    void cancelled();

private:
    struct Copy
    {
        QString destination;
        double fraction = 0;
        bool done = false;
        bool ok = false;
    };

    QObject *alertObject() const;
    bool prepareFolder();
    void startCopy(int index, const QUrl &url);
    QString destinationFor(const QString &name);
    void copyFinished(int index, bool ok);
    void updateAlert();
    void finishPick();
    // Stops the copiers at once; a stopped pick's copies are removed.
    void abandonPick();
    void stopCopiers();
    void clearDocuments();
    static void skip(const QUrl &url);

    QString m_folder;
    AlertViewController *m_alert;
    QList<Copy> m_copies;
    QList<FileCopier *> m_copiers;
    QSet<QString> m_namesOfPick;
    QList<DocumentAssetItem *> m_documents;
    // Tells a finished copy of a stopped pick from one of the current pick.
    int m_pick = 0;
};

} // namespace iOS_MediaPicker
