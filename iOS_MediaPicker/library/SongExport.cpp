#include "SongExport.h"

#include "OutsideFileName.h"
#include "Utilities.h"

#include <QFile>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace iOS_MediaPicker {

namespace {

const QString noSession = QStringLiteral("Failed to create export session.");
const QString exportFailed = QStringLiteral("Export failed.");
const QString stoppedUnexpectedly = QStringLiteral("Export stopped unexpectedly.");

// The first "title" tag of the format or of the audio stream, any case.
QString titleTag(const nlohmann::json &probe)
{
    const auto fromTags = [](const nlohmann::json &owner) -> std::string {
        const auto tags = owner.find("tags");
        if (tags == owner.end() || !tags->is_object()) {
            return {};
        }
        for (const auto &[key, value] : tags->items()) {
            std::string lower = key;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == "title" && value.is_string()) {
                return value.get<std::string>();
            }
        }
        return {};
    };
    std::string title = probe.contains("format") ? fromTags(probe["format"]) : std::string();
    if (title.empty() && !probe["streams"].empty()) {
        title = fromTags(probe["streams"][0]);
    }
    return QString::fromStdString(title).trimmed();
}

double numberIn(const std::string &text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

SongExport::SongExport(QString source, QObject *parent)
    : QObject(parent), m_source(std::move(source))
{
    m_probe.setStandardInputFile(QProcess::nullDevice());
    m_ffmpeg.setStandardInputFile(QProcess::nullDevice());
    connect(&m_probe, &QProcess::finished, this, &SongExport::probeEnded);
    connect(&m_ffmpeg, &QProcess::finished, this, &SongExport::exportEnded);
    connect(&m_ffmpeg, &QProcess::readyReadStandardOutput, this, &SongExport::readProgress);
    connect(&m_probe, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            fail(noSession);
        }
    });
    connect(&m_ffmpeg, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            fail(exportFailed);
        }
    });
}

SongExport::~SongExport()
{
    m_running = false;
    stop(m_probe);
    stop(m_ffmpeg);
    if (!m_destination.isEmpty()) {
        QFile::remove(partPath());
    }
}

QString SongExport::fileName(const QString &title)
{
    return OutsideFileName::sanitized((title.isEmpty() ? QStringLiteral("Song") : title) +
                                      QStringLiteral(".m4a"));
}

void SongExport::start()
{
    m_running = true;
    m_probe.start(Utilities::ffprobeProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=index:stream_tags=title:format=duration:format_tags="
                                  "title"),
                   QStringLiteral("-of"), QStringLiteral("json"),
                   Utilities::mediaArgument(QUrl::fromLocalFile(m_source))});
}

void SongExport::probeEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!m_running) {
        return;
    }
    const nlohmann::json probe =
        nlohmann::json::parse(m_probe.readAllStandardOutput().toStdString(), nullptr, false);
    if (status != QProcess::NormalExit || exitCode != 0 || !probe.is_object() ||
        !probe.contains("streams") || !probe["streams"].is_array() || probe["streams"].empty()) {
        fail(noSession);
        return;
    }
    if (probe.contains("format") && probe["format"].is_object()) {
        const nlohmann::json &format = probe["format"];
        if (format.contains("duration") && format["duration"].is_string()) {
            m_seconds = numberIn(format["duration"].get<std::string>());
        }
    }
    Q_EMIT probed(titleTag(probe));
}

void SongExport::exportTo(const QString &destination)
{
    if (!m_running) {
        return;
    }
    m_destination = destination;
    QFile::remove(partPath());
    m_ffmpeg.start(Utilities::ffmpegProgram(),
                   {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                    QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                    Utilities::mediaArgument(QUrl::fromLocalFile(m_source)), QStringLiteral("-map"),
                    QStringLiteral("0:a:0"), QStringLiteral("-vn"), QStringLiteral("-c:a"),
                    QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("256k"),
                    QStringLiteral("-f"), QStringLiteral("ipod"), QStringLiteral("-progress"),
                    QStringLiteral("pipe:1"), QStringLiteral("-nostats"),
                    Utilities::mediaArgument(QUrl::fromLocalFile(partPath()))});
}

void SongExport::readProgress()
{
    while (m_ffmpeg.canReadLine()) {
        const std::string line = m_ffmpeg.readLine().trimmed().toStdString();
        constexpr std::string_view key = "out_time_us=";
        if (m_seconds > 0 && line.starts_with(key)) {
            const double seconds = numberIn(line.substr(key.size())) / 1e6;
            Q_EMIT progressChanged(std::min(seconds / m_seconds, 1.0));
        }
    }
}

void SongExport::exportEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!m_running) {
        return;
    }
    if (status != QProcess::NormalExit) {
        fail(stoppedUnexpectedly);
        return;
    }
    if (exitCode != 0) {
        const QStringList lines =
            QString::fromUtf8(m_ffmpeg.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
        const QString own = lines.last().trimmed();
        fail(own.isEmpty() ? exportFailed : own);
        return;
    }
    if (!QFile::rename(partPath(), m_destination)) {
        fail(exportFailed);
        return;
    }
    m_running = false;
    m_written = true;
    Q_EMIT progressChanged(1.0);
    Q_EMIT finished(true, {});
}

void SongExport::fail(const QString &error)
{
    if (!m_running) {
        return;
    }
    cancel();
    Q_EMIT finished(false, error);
}

bool SongExport::cancel()
{
    const bool wasRunning = std::exchange(m_running, false);
    stop(m_probe);
    stop(m_ffmpeg);
    if (!m_destination.isEmpty()) {
        QFile::remove(partPath());
    }
    if (std::exchange(m_written, false)) {
        QFile::remove(m_destination);
    }
    return wasRunning;
}

void SongExport::stop(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace iOS_MediaPicker
