#pragma once

#include <QString>

namespace iOS_MediaPicker {

// The HTTP status of a finished download, classified for the user.
class URLDownloadOutcome
{
public:
    enum class Case {
        badRequest,
        unauthorized,
        forbidden,
        notFound,
        timedOut,
        serverError,
        success
    };

    explicit URLDownloadOutcome(int statusCode);

    Case value() const { return m_case; }
    QString message() const;
    // Only 2xx stores the body; every other status is a failure, and those
    // the table counts as success read as a failed download.
    static bool storesBody(int statusCode) { return statusCode >= 200 && statusCode < 300; }
    // The message a status that does not store the body ends with.
    static QString failureMessage(int statusCode);

private:
    Case m_case;
};

} // namespace iOS_MediaPicker
