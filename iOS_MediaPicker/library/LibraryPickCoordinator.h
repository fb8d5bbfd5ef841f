#pragma once

#include "AlertViewController.h"
#include "MediaItems.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace iOS_MediaPicker {

// What the library browsers' picks share: the progress alert, the items
// made so far, and the end of a pick. Each pick starts empty; a failed item
// counts as done; when every item failed the alert closes and nothing is
// handed back, otherwise the items follow half a second after the last one
// ended. Cancel stops every worker, removes what the pick had written and
// hands back nothing. Main thread only.
class LibraryPickCoordinator : public QObject
{
    Q_OBJECT

public:
    explicit LibraryPickCoordinator(QObject *parent = nullptr);

    // Starts a pick of these files; a pick still running is cancelled first.
    virtual void pick(const QStringList &sources) = 0;
    // The alert's Cancel: nothing of the running pick is handed back.
    void cancelLoading();

    AlertViewController *alert() const { return m_alert; }
    bool alertShown() const { return m_alertShown; }

Q_SIGNALS:
    void alertShownChanged();
    // Half a second after the last item ended, with every item made.
    void pickedItems(const iOS_MediaPicker::MediaItems &items);
    // Every item of the pick failed.
    void pickFailed();

protected:
    // Stops every worker of the running pick and removes what they wrote.
    virtual void stopWorkers() = 0;
    // The pick has ended: the workers may go.
    virtual void releaseWorkers() = 0;
    // An item ended and others are still running.
    virtual void itemCounted() {}

    // Stops what runs and starts counting a pick of this many items.
    void beginPick(int count);
    // One item is in place at this file.
    void itemMade(const QUrl &file, const MediaType &kind);
    // One item failed; the line says why.
    void itemFailed(const QString &logLine);
    int pickCount() const { return m_count; }
    int processedCount() const { return m_processed; }
    void setAlertShown(bool shown);

private:
    void itemEnded();
    void finishPick();

    AlertViewController *m_alert;
    MediaItems m_assets;
    quint64 m_generation = 0;
    int m_count = 0;
    int m_processed = 0;
    bool m_alertShown = false;
};

} // namespace iOS_MediaPicker
