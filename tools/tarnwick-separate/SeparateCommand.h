#pragma once

#include "ProgressScreenViewModel.h"
#include "QuillfernProtocol.h"
#include "UserInterfaceUpdateProtocol.h"

#include <QObject>

namespace TarnwickTools {

// Listens to one separation job and prints it: each state with its title,
// the weighted percentage when its whole number changes, and at the end the
// two stem paths (the last two lines) or the failure's texts.
class SeparateCommand : public QObject,
                        public QuillfernKit::QuillfernProtocol,
                        public QuillfernKit::UserInterfaceUpdateProtocol
{
    Q_OBJECT

public:
    void onStateChange(const QuillfernKit::QuillfernProcessState &state) override;
    void onProgress(double progress) override;
    void onFailed(const QuillfernKit::QuillfernProcessState &state,
                  const QuillfernKit::ErrorType &error) override;
    void onComplete(const QString &vocalOutputFilePath,
                    const QString &musicOutputFilePath) override;
    void logAnalytics(const QString &event, const QString &key, const QString &value) override;
    void logTWKProcessAnalytics(const QuillfernKit::QuillfernProcessState &state,
                                QuillfernKit::AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) override;
    void showError(const QString &title, const QString &message) override;

Q_SIGNALS:
    void finished(int exitCode);

private:
    QuillfernKit::ProgressScreenViewModel m_progressScreen;
    int m_lastPercent = -1;
    bool m_finished = false;
};

} // namespace TarnwickTools
