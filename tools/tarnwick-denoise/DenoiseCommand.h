#pragma once

#include "DenoiseManagerDelegate.h"
#include "OnlineDenoiseManager.h"
#include "ProgressScreenViewModel.h"

#include <QObject>

#include <optional>

namespace TarnwickTools {

// Runs one noise reduction through the online denoise manager and prints
// it: each state with its title, the percentage when its whole number
// changes, then the absolute path of the final file (the last line). A gain
// boosts the denoised sound as a drag of the volume control does; a merge
// puts the current sound under the input video's picture. A failure prints
// the error's text and the progress screen's title and subtitle.
class DenoiseCommand : public QObject, public QuillfernKit::DenoiseManagerDelegate
{
    Q_OBJECT

public:
    struct Options
    {
        QString input;
        std::optional<double> volume;
        bool merge = false;
    };

    DenoiseCommand(QuillfernKit::OnlineDenoiseManager *manager, Options options);
    void start();

    void onProgress(float progress) override;
    void onStateChange(const QuillfernKit::ProcessState &state) override;
    void onDenoiseFailed(const QuillfernKit::ErrorType &error) override;
    void onDenoiseCompleted(const QString &outputPath) override;
    void logDenoiseStep(const QuillfernKit::ProcessState &processState,
                        QuillfernKit::AnalyticsHelper::State status, std::optional<double> duration,
                        bool isRetry) override;

    // The name of a state's case, as printed.
    static QString caseName(const QuillfernKit::ProcessState &state);

Q_SIGNALS:
    void finished(int exitCode);

private:
    void boost(const QString &denoisedPath);
    void merge(const QString &audioPath);
    void succeed(const QString &finalPath);
    void fail(const QuillfernKit::ErrorType &error);

    QuillfernKit::OnlineDenoiseManager *m_manager;
    Options m_options;
    QuillfernKit::ProgressScreenViewModel m_progressScreen;
    int m_lastPercent = -1;
    bool m_finished = false;
};

} // namespace TarnwickTools
