#pragma once

#include "AlertViewController.h"
#include "MediaItems.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace iOS_MediaPicker {

class FileCopier;

// Copies the files of one pick side by side into the picked-files folder
// under the progress alert, and hands them back when every copy has ended.
// Each pick starts empty; a failed copy counts as done; when every copy
// failed the alert closes and nothing is handed back. Cancel stops every
// copy and removes what the pick had written. Same-named files of one pick
// become "name (2).ext", "name (3).ext"; an earlier pick's file of the same
// name is replaced. Main thread only.
class PhotoPickCoordinator : public QObject
{
    Q_OBJECT

public:
    explicit PhotoPickCoordinator(QObject *parent = nullptr);
    ~PhotoPickCoordinator() override;

    // The names the copies of these files get, in the same order.
    static QStringList destinationNames(const QStringList &sources);

    // Starts a pick of these files; a pick still running is cancelled first.
    void pick(const QStringList &sources);
    // The alert's Cancel: nothing of the running pick is handed back.
    void cancelLoading();

    AlertViewController *alert() const { return m_alert; }
    bool alertShown() const { return m_alertShown; }
    bool busy() const { return !m_copiers.empty(); }

Q_SIGNALS:
    void alertShownChanged();
    // Half a second after the last copy ended, with every copied file.
    void pickedItems(const iOS_MediaPicker::MediaItems &items);
    // Every copy of the pick failed.
    void pickFailed();

private:
    void copyFinished(FileCopier *copier, bool ok, const QString &error);
    void finishPick();
    void stopCopies();
    void setAlertShown(bool shown);

    AlertViewController *m_alert;
    std::vector<std::unique_ptr<FileCopier>> m_copiers;
    MediaItems m_assets;
    quint64 m_generation = 0;
    int m_count = 0;
    int m_processed = 0;
    bool m_alertShown = false;
};

} // namespace iOS_MediaPicker
