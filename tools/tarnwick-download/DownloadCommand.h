#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

namespace iOS_MediaPicker {
class DownloadInProgressViewModel;
}

namespace TarnwickTools {

// Runs one download engine to its end: progress lines while it runs, then
// the stored file's absolute path (exit code 0) or the failure's message
// (exit code 1) as the last line.
class DownloadCommand : public QObject
{
public:
    explicit DownloadCommand(const QUrl &url);
    ~DownloadCommand() override;

    void start();

private:
    void printProgress();
    void finish(const QString &lastLine, int exitCode);

    std::unique_ptr<iOS_MediaPicker::DownloadInProgressViewModel> m_engine;
    bool m_finished = false;
};

} // namespace TarnwickTools
