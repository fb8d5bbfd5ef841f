#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// Tells an open profile dialog to read the account state again. Its value
// means nothing: every change is the signal. The owner keeps one and passes
// it to each dialog it shows.
class RefreshModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool refreshTrigger READ refreshTrigger WRITE setRefreshTrigger NOTIFY
                   refreshTriggerChanged)

public:
    explicit RefreshModel(QObject *parent = nullptr);

    bool refreshTrigger() const { return m_refreshTrigger; }
    void setRefreshTrigger(bool value);
    // Flips the trigger.
    Q_INVOKABLE void triggerRefresh();

Q_SIGNALS:
    void refreshTriggerChanged();

private:
    bool m_refreshTrigger = false;
};

} // namespace QuillfernKit
