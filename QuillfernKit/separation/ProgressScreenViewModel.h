#pragma once

#include "ErrorType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// What the progress screen shows while a job or an export runs: headline,
// line, share done, outcome, whether Retry is offered and the texts of the
// cancel confirmation. The one place where a failure becomes the title and
// the line the user reads.
class ProgressScreenViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(float currentProgress READ currentProgress WRITE setCurrentProgress NOTIFY
                   currentProgressChanged)
    Q_PROPERTY(
        bool isProcessDone READ isProcessDone WRITE setIsProcessDone NOTIFY isProcessDoneChanged)
    Q_PROPERTY(bool isProcessFailed READ isProcessFailed WRITE setIsProcessFailed NOTIFY
                   isProcessFailedChanged)
    Q_PROPERTY(bool processShouldRetry READ processShouldRetry WRITE setProcessShouldRetry NOTIFY
                   processShouldRetryChanged)
    Q_PROPERTY(bool dismissRequested READ dismissRequested WRITE setDismissRequested NOTIFY
                   dismissRequestedChanged)
    Q_PROPERTY(bool showCancelAlert READ showCancelAlert WRITE setShowCancelAlert NOTIFY
                   showCancelAlertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle WRITE setAlertTitle NOTIFY alertTitleChanged)
    Q_PROPERTY(
        QString alertMessage READ alertMessage WRITE setAlertMessage NOTIFY alertMessageChanged)

public:
    explicit ProgressScreenViewModel(QObject *parent = nullptr);

    const QString &title() const { return m_title; }
    const QString &subtitle() const { return m_subtitle; }
    float currentProgress() const { return m_currentProgress; }
    bool isProcessDone() const { return m_isProcessDone; }
    bool isProcessFailed() const { return m_isProcessFailed; }
    bool processShouldRetry() const { return m_processShouldRetry; }
    bool dismissRequested() const { return m_dismissRequested; }
    bool showCancelAlert() const { return m_showCancelAlert; }
    const QString &alertTitle() const { return m_alertTitle; }
    const QString &alertMessage() const { return m_alertMessage; }

    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    void setCurrentProgress(float progress);
    void setIsProcessDone(bool done);
    void setIsProcessFailed(bool failed);
    void setProcessShouldRetry(bool retry);
    void setDismissRequested(bool requested);
    void setShowCancelAlert(bool show);
    void setAlertTitle(const QString &title);
    void setAlertMessage(const QString &message);

    Q_INVOKABLE void onProcessDone(const QString &title, const QString &subtitle);
    void onProcessFailed(const ErrorType &error);
    Q_INVOKABLE void reset();

    // The title and line a failure shows.
    static QString failureTitle(const ErrorType &error);
    static QString failureSubtitle(const ErrorType &error);

Q_SIGNALS:
    void titleChanged();
    void subtitleChanged();
    void currentProgressChanged();
    void isProcessDoneChanged();
    void isProcessFailedChanged();
    void processShouldRetryChanged();
    void dismissRequestedChanged();
    void showCancelAlertChanged();
    void alertTitleChanged();
    void alertMessageChanged();

private:
    QString m_title = QStringLiteral(" ");
    QString m_subtitle = QStringLiteral(" ");
    float m_currentProgress = 0.0f;
    bool m_isProcessDone = false;
    bool m_isProcessFailed = false;
    bool m_processShouldRetry = false;
    bool m_dismissRequested = false;
    bool m_showCancelAlert = false;
    QString m_alertTitle = QStringLiteral("Are you sure?");
    QString m_alertMessage = QStringLiteral("Do you want to cancel the process?");
};

} // namespace QuillfernKit
