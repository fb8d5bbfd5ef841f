#pragma once

#include <QString>
#include <QStringList>

namespace QuillfernKit {

// The program's catalogue of failures. Jobs, exports and requests carry one
// of these values; the user sees errorDescription() or a title and message
// chosen per case.
class ErrorType
{
public:
    enum class Case {
        objectNotFound,
        anyError,
        noResponseFromServer,
        notFound,
        notFoundOrInvalid,
        ffmepgError,
        error,
        initializationFailed,
        noAudioStreamFound,
        processCanceledByUser,
        unsupportedOrInvalidFile,
        unableToProcessFile,
        authTokenNotFound,
        URLNotInitialized,
        dataNotFound,
        processFailedTryAgain,
        noInternetConnection,
        lowStorage,
        noAudioTrackFound,
        canceledByUser,
        invalidFileFormat,
        fileMayBeCorrupted,
        noStorageLeft,
    };

    static ErrorType objectNotFound(const QString &objectName);
    static ErrorType anyError(const QString &description);
    static ErrorType noResponseFromServer(const QString &responseDescription);
    static ErrorType notFound(const QString &name);
    static ErrorType notFoundOrInvalid(const QString &name);
    static ErrorType ffmepgError(const QString &title, const QStringList &command,
                                 const QString &message);
    static ErrorType error(const QString &title, const QString &message);
    // Every case without a payload.
    explicit ErrorType(Case kind);

    Case kind() const { return m_kind; }
    QString errorDescription() const;

    // Payloads: the one text of objectNotFound, anyError,
    // noResponseFromServer, notFound and notFoundOrInvalid ...
    const QString &text() const { return m_text; }
    // ... and the fields of ffmepgError and error.
    const QString &title() const { return m_title; }
    const QString &message() const { return m_message; }
    const QStringList &command() const { return m_command; }

private:
    ErrorType(Case kind, QString text, QString title, QStringList command, QString message);

    Case m_kind;
    QString m_text;
    QString m_title;
    QStringList m_command;
    QString m_message;
};

} // namespace QuillfernKit
