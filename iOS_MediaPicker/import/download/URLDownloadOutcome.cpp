#include "URLDownloadOutcome.h"

#include "PickerTexts.h"

namespace iOS_MediaPicker {

namespace {

URLDownloadOutcome::Case classify(int statusCode)
{
    using Case = URLDownloadOutcome::Case;
    switch (statusCode) {
    case 400:
        return Case::badRequest;
    case 401:
        return Case::unauthorized;
    case 403:
        return Case::forbidden;
    case 404:
        return Case::notFound;
    case 408:
    case 504:
        return Case::timedOut;
    default:
        break;
    }
    return statusCode >= 500 && statusCode <= 599 ? Case::serverError : Case::success;
}

} // namespace

URLDownloadOutcome::URLDownloadOutcome(int statusCode) : m_case(classify(statusCode)) {}

QString URLDownloadOutcome::message() const
{
    switch (m_case) {
    case Case::badRequest:
        return PickerTexts::downloadFailed();
    case Case::unauthorized:
        return PickerTexts::notAuthorized();
    case Case::forbidden:
        return PickerTexts::accessForbidden();
    case Case::notFound:
        return PickerTexts::fileNotFound();
    case Case::timedOut:
        return PickerTexts::downloadTimedOut();
    case Case::serverError:
        return PickerTexts::serverError();
    case Case::success:
        break;
    }
    return PickerTexts::downloadCompleted();
}

QString URLDownloadOutcome::failureMessage(int statusCode)
{
    const URLDownloadOutcome outcome(statusCode);
    return outcome.value() == Case::success ? PickerTexts::downloadFailed() : outcome.message();
}

} // namespace iOS_MediaPicker
