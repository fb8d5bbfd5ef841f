#include "QuillfernProcessState.h"

#include <array>

namespace QuillfernKit {

namespace {

struct Row
{
    double progressRatio;
    double alreadyDone;
    const char *title;
    const char *caseIdentifier;
    const char *firebaseKey;
    const char *description;
};

constexpr std::array<Row, 12> rows = {{
    {0, 0, "Initializing", "INITIALIZING", "initializing",
     "Fetching the file information, please wait..."},
    {5, 0, "Fetching Info", "FETCHING_INFO", "fetching_info",
     "Fetching the file information, please wait..."},
    {10, 5, "Converting", "CONVERTING", "converting", "Converting the file, please wait..."},
    {10, 5, "Splitting", "SPLITTING", "splitting",
     "Splitting the audio file from the video, please wait..."},
    {20, 15, "Preparing", "UPLOADING", "uploading", "Preparing the audio file, please wait..."},
    {35, 35, "Analyzing", "PROCESSING", "processing", "Analyzing the audio file, please wait..."},
    {15, 70, "Processing Vocal", "DOWNLOADING_VOCAL", "downloading_vocal",
     "Processing the Vocal audio file, please wait..."},
    {15, 85, "Processing Music", "DOWNLOADING_MUSIC", "downloading_music",
     "Processing the Music audio file, please wait..."},
    {0, 0, "Failed", "FAILED", "failed", "Error, the process failed!"},
    {0, 0, "None", "NONE", "none", "None"},
    {0, 100, "Done", "DONE", "done", "The process is done."},
    {0, 0, "Canceled", "CANCELED", "canceled", "Oops! Operation canceled by user."},
}};

const Row &rowOf(QuillfernProcessState::Case kind)
{
    return rows[static_cast<std::size_t>(kind)];
}

} // namespace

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

double QuillfernProcessState::progressRatio() const
{
    return rowOf(m_kind).progressRatio;
}

double QuillfernProcessState::alreadyDone() const
{
    return rowOf(m_kind).alreadyDone;
}

QString QuillfernProcessState::title() const
{
    return QString::fromUtf8(rowOf(m_kind).title);
}

QString QuillfernProcessState::caseIdentifier() const
{
    return QString::fromUtf8(rowOf(m_kind).caseIdentifier);
}

QString QuillfernProcessState::firebaseKey() const
{
    return QString::fromUtf8(rowOf(m_kind).firebaseKey);
}

QString QuillfernProcessState::description() const
{
    return QString::fromUtf8(rowOf(m_kind).description);
}

} // namespace QuillfernKit
