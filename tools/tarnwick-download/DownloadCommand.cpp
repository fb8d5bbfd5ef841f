#include "DownloadCommand.h"

#include "DownloadInProgressViewModel.h"
#include "PickerTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace TarnwickTools {

using iOS_MediaPicker::DownloadInProgressViewModel;
using iOS_MediaPicker::PickerTexts;

DownloadCommand::DownloadCommand(const QUrl &url)
    : m_engine(std::make_unique<DownloadInProgressViewModel>(
          url,
          [this](const QUrl &file) { finish(QFileInfo(file.toLocalFile()).absoluteFilePath(), 0); },
          [this] { finish(QStringLiteral("cancelled"), 1); },
          [this](const QString &message) { finish(message, 1); }))
{
    connect(m_engine.get(), &DownloadInProgressViewModel::uiSnapshotChanged, this,
            &DownloadCommand::printProgress);
    connect(m_engine.get(), &DownloadInProgressViewModel::isReachableChanged, this, [this] {
        if (!m_engine->isReachable()) {
            finish(PickerTexts::noInternetConnection(), 1);
        }
    });
}

DownloadCommand::~DownloadCommand() = default;

void DownloadCommand::start()
{
    m_engine->startDownload();
}

void DownloadCommand::printProgress()
{
    const auto *snapshot = m_engine->uiSnapshot();
    if (m_finished || !snapshot->hasStarted()) {
        return;
    }
    if (snapshot->totalSizeKnown() && std::isfinite(snapshot->progress())) {
        std::printf("progress %.2fMB / %.2fMB %d%%\n", snapshot->downloadedSize(),
                    snapshot->totalSize(), static_cast<int>(snapshot->progress() * 100));
    } else {
        std::printf("progress %.2fMB\n", snapshot->downloadedSize());
    }
    std::fflush(stdout);
}

void DownloadCommand::finish(const QString &lastLine, int exitCode)
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    std::printf("%s\n", lastLine.toUtf8().constData());
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

} // namespace TarnwickTools
