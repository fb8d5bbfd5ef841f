#pragma once

#include "ErrorType.h"
#include "JobStepTexts.h"
#include "ProcessMode.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace QuillfernKit {

// The step a separation job is in. Each working step carries everything
// needed to run it again, so a failed or cancelled job resumes where it
// stopped. Local files are plain absolute paths; the server's stem addresses
// are URLs. Two states are equal when their cases are: payloads are ignored.
class QuillfernProcessState : public JobStepTexts<QuillfernProcessState>
{
public:
    enum class Case {
        INITIALIZING,
        FETCHING_INFO,
        CONVERTING,
        SPLITTING,
        UPLOADING,
        PROCESSING,
        DOWNLOADING_VOCAL,
        DOWNLOADING_MUSIC,
        FAILED,
        NONE,
        DONE,
        CANCELED,
    };

    static QuillfernProcessState INITIALIZING(const QString &fileURL, ProcessMode processMode);
    static QuillfernProcessState FETCHING_INFO(const QString &fileURL);
    static QuillfernProcessState CONVERTING(const QString &fileURL, const QString &vocalOutputPath,
                                            const QString &musicOutputPath);
    static QuillfernProcessState SPLITTING(const QString &fileURL, const QString &vocalOutputPath,
                                           const QString &musicOutputPath);
    static QuillfernProcessState UPLOADING(const QString &audioURL, const QString &vocalOutputPath,
                                           const QString &musicOutputPath);
    static QuillfernProcessState PROCESSING(qint64 processID, const QString &vocalOutputPath,
                                            const QString &musicOutputPath);
    static QuillfernProcessState DOWNLOADING_VOCAL(const QUrl &separatedVocalFileURL,
                                                   const QUrl &separatedMusicFileURL,
                                                   const QString &vocalOutputPath,
                                                   const QString &musicOutputPath);
    static QuillfernProcessState DOWNLOADING_MUSIC(const QUrl &separatedMusicFileURL,
                                                   const QString &vocalAudioFilePath,
                                                   const QString &vocalOutputPath,
                                                   const QString &musicOutputPath);
    static QuillfernProcessState FAILED(const ErrorType &error);
    // NONE, DONE and CANCELED.
    explicit QuillfernProcessState(Case kind = Case::NONE);

    Case kind() const { return m_kind; }
    // Cases INITIALIZING to DOWNLOADING_MUSIC.
    bool isWorkingStep() const;

    // Payload fields; each is meaningful for the cases that carry it.
    const QString &fileURL() const { return m_path; }
    const QString &audioURL() const { return m_path; }
    const QString &vocalAudioFilePath() const { return m_path; }
    ProcessMode processMode() const { return m_processMode; }
    const QString &vocalOutputPath() const { return m_vocalOutputPath; }
    const QString &musicOutputPath() const { return m_musicOutputPath; }
    qint64 processID() const { return m_processID; }
    const QUrl &separatedVocalFileURL() const { return m_vocalAddress; }
    const QUrl &separatedMusicFileURL() const { return m_musicAddress; }
    const std::optional<ErrorType> &error() const { return m_error; }

    QString caseIdentifier() const;

    bool operator==(const QuillfernProcessState &other) const { return m_kind == other.m_kind; }
    bool operator==(Case kind) const { return m_kind == kind; }

private:
    friend class JobStepTexts<QuillfernProcessState>;
    static const Row &rowOf(Case kind);

    QuillfernProcessState(Case kind, QString path, QString vocalOutputPath,
                          QString musicOutputPath);

    Case m_kind;
    QString m_path;
    QString m_vocalOutputPath;
    QString m_musicOutputPath;
    ProcessMode m_processMode = ProcessMode::AUDIO;
    qint64 m_processID = 0;
    QUrl m_vocalAddress;
    QUrl m_musicAddress;
    std::optional<ErrorType> m_error;
};

} // namespace QuillfernKit
