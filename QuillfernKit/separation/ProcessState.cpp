#include "ProcessState.h"

#include <array>

namespace QuillfernKit {

namespace {

constexpr std::array<ProcessState::Row, 11> rows = {{
    {0, 0, "Initializing", "Initializing the necessary task, please wait...", "initializing"},
    {10, 0, "Fetching Info", "Fetching the file information, please wait...", "fetching_info"},
    {10, 10, "Converting", "Converting the file, please wait...", "converting"},
    {10, 10, "Splitting", "Separating the audio file from the video, please wait...", "splitting"},
    {25, 20, "Analyzing", "Analyzing the audio file, please wait...", "uploading"},
    {30, 45, "Processing", "Processing the audio file, please wait...", "processing"},
    {25, 75, "Preparing", "Preparing the audio file, please wait...", "downloading"},
    {0, 0, "None", "None", "none"},
    {0, 100, "Done", "The process is done.", "done"},
    {0, 0, "Failed", "Error, the process has failed!", "failed"},
    {0, 0, "Canceled", "Oops! Operation canceled by user.", "canceled"},
}};

} // namespace

const ProcessState::Row &ProcessState::rowOf(Case kind)
{
    return rows[static_cast<std::size_t>(kind)];
}

ProcessState::ProcessState(Case kind) : m_kind(kind) {}

ProcessState ProcessState::INITIALIZING(const QString &fileURL, ProcessMode processMode)
{
    ProcessState state(Case::INITIALIZING);
    state.m_url = fileURL;
    state.m_processMode = processMode;
    return state;
}

ProcessState ProcessState::FETCHING_INFO(const QString &fileURL)
{
    ProcessState state(Case::FETCHING_INFO);
    state.m_url = fileURL;
    return state;
}

ProcessState ProcessState::CONVERTING(const QString &fileURL)
{
    ProcessState state(Case::CONVERTING);
    state.m_url = fileURL;
    return state;
}

ProcessState ProcessState::SPLITTING(const QString &fileURL)
{
    ProcessState state(Case::SPLITTING);
    state.m_url = fileURL;
    return state;
}

ProcessState ProcessState::UPLOADING(const QString &audioURL, int maxRetryCount)
{
    ProcessState state(Case::UPLOADING);
    state.m_url = audioURL;
    state.m_count = maxRetryCount;
    return state;
}

ProcessState ProcessState::PROCESSING(qint64 processID)
{
    ProcessState state(Case::PROCESSING);
    state.m_processID = processID;
    return state;
}

ProcessState ProcessState::DOWNLOADING(const QString &denoisedFileURL, int maxRetryCount)
{
    ProcessState state(Case::DOWNLOADING);
    state.m_url = denoisedFileURL;
    state.m_count = maxRetryCount;
    return state;
}

bool ProcessState::operator==(const ProcessState &other) const
{
    return m_kind == other.m_kind && m_url == other.m_url && m_processMode == other.m_processMode &&
           m_count == other.m_count && m_processID == other.m_processID;
}

} // namespace QuillfernKit
