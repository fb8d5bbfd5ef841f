#include "QuillfernProcessState.h"

#include <array>

namespace QuillfernKit {

namespace {

constexpr std::array<QuillfernProcessState::Row, 12> rows = {{
    {0, 0, "Initializing", "Fetching the file information, please wait...", "initializing"},
    {5, 0, "Fetching Info", "Fetching the file information, please wait...", "fetching_info"},
    {10, 5, "Converting", "Converting the file, please wait...", "converting"},
    {10, 5, "Splitting", "Splitting the audio file from the video, please wait...", "splitting"},
    {20, 15, "Preparing", "Preparing the audio file, please wait...", "uploading"},
    {35, 35, "Analyzing", "Analyzing the audio file, please wait...", "processing"},
    {15, 70, "Processing Vocal", "Processing the Vocal audio file, please wait...",
     "downloading_vocal"},
    {15, 85, "Processing Music", "Processing the Music audio file, please wait...",
     "downloading_music"},
    {0, 0, "Failed", "Error, the process failed!", "failed"},
    {0, 0, "None", "None", "none"},
    {0, 100, "Done", "The process is done.", "done"},
    {0, 0, "Canceled", "Oops! Operation canceled by user.", "canceled"},
}};

// The cases' names, in the order of Case.
constexpr std::array<const char *, 12> caseIdentifiers = {
    "INITIALIZING",      "FETCHING_INFO",     "CONVERTING", "SPLITTING", "UPLOADING", "PROCESSING",
    "DOWNLOADING_VOCAL", "DOWNLOADING_MUSIC", "FAILED",     "NONE",      "DONE",      "CANCELED",
};

} // namespace

const QuillfernProcessState::Row &QuillfernProcessState::rowOf(Case kind)
{
    return rows[static_cast<std::size_t>(kind)];
}

QuillfernProcessState::QuillfernProcessState(Case kind) : m_kind(kind) {}

QuillfernProcessState::QuillfernProcessState(Case kind, QString path, QString vocalOutputPath,
                                             QString musicOutputPath)
    : m_kind(kind), m_path(std::move(path)), m_vocalOutputPath(std::move(vocalOutputPath)),
      m_musicOutputPath(std::move(musicOutputPath))
{
}

QuillfernProcessState QuillfernProcessState::INITIALIZING(const QString &fileURL,
                                                          ProcessMode processMode)
{
    QuillfernProcessState state(Case::INITIALIZING, fileURL, {}, {});
    state.m_processMode = processMode;
    return state;
}

QuillfernProcessState QuillfernProcessState::FETCHING_INFO(const QString &fileURL)
{
    return {Case::FETCHING_INFO, fileURL, {}, {}};
}

QuillfernProcessState QuillfernProcessState::CONVERTING(const QString &fileURL,
                                                        const QString &vocalOutputPath,
                                                        const QString &musicOutputPath)
{
    return {Case::CONVERTING, fileURL, vocalOutputPath, musicOutputPath};
}

QuillfernProcessState QuillfernProcessState::SPLITTING(const QString &fileURL,
                                                       const QString &vocalOutputPath,
                                                       const QString &musicOutputPath)
{
    return {Case::SPLITTING, fileURL, vocalOutputPath, musicOutputPath};
}

QuillfernProcessState QuillfernProcessState::UPLOADING(const QString &audioURL,
                                                       const QString &vocalOutputPath,
                                                       const QString &musicOutputPath)
{
    return {Case::UPLOADING, audioURL, vocalOutputPath, musicOutputPath};
}

QuillfernProcessState QuillfernProcessState::PROCESSING(qint64 processID,
                                                        const QString &vocalOutputPath,
                                                        const QString &musicOutputPath)
{
    QuillfernProcessState state(Case::PROCESSING, {}, vocalOutputPath, musicOutputPath);
    state.m_processID = processID;
    return state;
}

QuillfernProcessState QuillfernProcessState::DOWNLOADING_VOCAL(const QUrl &separatedVocalFileURL,
                                                               const QUrl &separatedMusicFileURL,
                                                               const QString &vocalOutputPath,
                                                               const QString &musicOutputPath)
{
    QuillfernProcessState state(Case::DOWNLOADING_VOCAL, {}, vocalOutputPath, musicOutputPath);
    state.m_vocalAddress = separatedVocalFileURL;
    state.m_musicAddress = separatedMusicFileURL;
    return state;
}

QuillfernProcessState QuillfernProcessState::DOWNLOADING_MUSIC(const QUrl &separatedMusicFileURL,
                                                               const QString &vocalAudioFilePath,
                                                               const QString &vocalOutputPath,
                                                               const QString &musicOutputPath)
{
    QuillfernProcessState state(Case::DOWNLOADING_MUSIC, vocalAudioFilePath, vocalOutputPath,
                                musicOutputPath);
    state.m_musicAddress = separatedMusicFileURL;
    return state;
}

QuillfernProcessState QuillfernProcessState::FAILED(const ErrorType &error)
{
    QuillfernProcessState state(Case::FAILED);
    state.m_error = error;
    return state;
}

bool QuillfernProcessState::isWorkingStep() const
{
    return m_kind <= Case::DOWNLOADING_MUSIC;
}

QString QuillfernProcessState::caseIdentifier() const
{
    return QString::fromUtf8(caseIdentifiers[static_cast<std::size_t>(m_kind)]);
}

} // namespace QuillfernKit
