#pragma once

#include "JobStepTexts.h"
#include "ProcessMode.h"

#include <QString>

namespace QuillfernKit {

// The steps of a noise-reduction job. Each working step carries what is
// needed to run it again; two states are equal when case and values match.
class ProcessState : public JobStepTexts<ProcessState>
{
public:
    enum class Case {
        INITIALIZING,
        FETCHING_INFO,
        CONVERTING,
        SPLITTING,
        UPLOADING,
        PROCESSING,
        DOWNLOADING,
        NONE,
        DONE,
        FAILED,
        CANCELED,
    };

    static ProcessState INITIALIZING(const QString &fileURL, ProcessMode processMode);
    static ProcessState FETCHING_INFO(const QString &fileURL);
    static ProcessState CONVERTING(const QString &fileURL);
    static ProcessState SPLITTING(const QString &fileURL);
    static ProcessState UPLOADING(const QString &audioURL, int maxRetryCount);
    static ProcessState PROCESSING(qint64 processID);
    static ProcessState DOWNLOADING(const QString &denoisedFileURL, int maxRetryCount);
    // The cases without values.
    explicit ProcessState(Case kind = Case::NONE);

    Case kind() const { return m_kind; }
    const QString &fileURL() const { return m_url; }
    const QString &audioURL() const { return m_url; }
    const QString &denoisedFileURL() const { return m_url; }
    ProcessMode processMode() const { return m_processMode; }
    int maxRetryCount() const { return m_count; }
    qint64 processID() const { return m_processID; }

    bool operator==(const ProcessState &other) const;

private:
    friend class JobStepTexts<ProcessState>;
    static const Row &rowOf(Case kind);

    Case m_kind;
    QString m_url;
    ProcessMode m_processMode = ProcessMode::AUDIO;
    int m_count = 0;
    qint64 m_processID = 0;
};

} // namespace QuillfernKit
