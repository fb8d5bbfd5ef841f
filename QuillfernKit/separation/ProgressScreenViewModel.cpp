#include "ProgressScreenViewModel.h"

namespace QuillfernKit {

namespace {

template <class T, class Signal>
void assign(ProgressScreenViewModel *model, T &field, const T &value, Signal changed)
{
    if (field == value) {
        return;
    }
    field = value;
    Q_EMIT(model->*changed)();
}

} // namespace

ProgressScreenViewModel::ProgressScreenViewModel(QObject *parent) : QObject(parent) {}

void ProgressScreenViewModel::setTitle(const QString &title)
{
    assign(this, m_title, title, &ProgressScreenViewModel::titleChanged);
}

void ProgressScreenViewModel::setSubtitle(const QString &subtitle)
{
    assign(this, m_subtitle, subtitle, &ProgressScreenViewModel::subtitleChanged);
}

void ProgressScreenViewModel::setCurrentProgress(float progress)
{
    assign(this, m_currentProgress, progress, &ProgressScreenViewModel::currentProgressChanged);
}

void ProgressScreenViewModel::setIsProcessDone(bool done)
{
    assign(this, m_isProcessDone, done, &ProgressScreenViewModel::isProcessDoneChanged);
}

void ProgressScreenViewModel::setIsProcessFailed(bool failed)
{
    assign(this, m_isProcessFailed, failed, &ProgressScreenViewModel::isProcessFailedChanged);
}

void ProgressScreenViewModel::setProcessShouldRetry(bool retry)
{
    assign(this, m_processShouldRetry, retry, &ProgressScreenViewModel::processShouldRetryChanged);
}

void ProgressScreenViewModel::setDismissRequested(bool requested)
{
    assign(this, m_dismissRequested, requested, &ProgressScreenViewModel::dismissRequestedChanged);
}

void ProgressScreenViewModel::setShowCancelAlert(bool show)
{
    assign(this, m_showCancelAlert, show, &ProgressScreenViewModel::showCancelAlertChanged);
}

void ProgressScreenViewModel::setAlertTitle(const QString &title)
{
    assign(this, m_alertTitle, title, &ProgressScreenViewModel::alertTitleChanged);
}

void ProgressScreenViewModel::setAlertMessage(const QString &message)
{
    assign(this, m_alertMessage, message, &ProgressScreenViewModel::alertMessageChanged);
}

void ProgressScreenViewModel::onProcessDone(const QString &title, const QString &subtitle)
{
    setTitle(title);
    setSubtitle(subtitle);
    setIsProcessDone(true);
    setShowCancelAlert(false);
    setCurrentProgress(1.0f);
    setIsProcessFailed(false);
}

void ProgressScreenViewModel::onProcessFailed(const ErrorType &error)
{
    setProcessShouldRetry(true);
    setIsProcessFailed(true);
    setIsProcessDone(false);
    setShowCancelAlert(false);
    setTitle(failureTitle(error));
    setSubtitle(failureSubtitle(error));
}

void ProgressScreenViewModel::reset()
{
    setTitle(QStringLiteral(" "));
    setSubtitle(QStringLiteral(" "));
    setCurrentProgress(0.0f);
    setIsProcessDone(false);
    setIsProcessFailed(false);
    setProcessShouldRetry(false);
    setDismissRequested(false);
    setShowCancelAlert(false);
    setAlertTitle(QStringLiteral("Are you sure?"));
    setAlertMessage(QStringLiteral("Do you want to cancel the process?"));
}

QString ProgressScreenViewModel::failureTitle(const ErrorType &error)
{
    using Case = ErrorType::Case;
    switch (error.kind()) {
    case Case::ffmepgError:
    case Case::error:
        return error.title();
    case Case::initializationFailed:
        return QStringLiteral("Initialization Error!");
    case Case::noInternetConnection:
        return QStringLiteral("No Internet Connection!");
    case Case::lowStorage:
        return QStringLiteral("Low Disk Space!");
    case Case::noAudioTrackFound:
        return QStringLiteral("Extracting Audio Failed!");
    case Case::canceledByUser:
        return QStringLiteral("Operation Canceled by User!");
    case Case::invalidFileFormat:
        return QStringLiteral("Invalid File Format!");
    default:
        return QStringLiteral("Processing Failed!");
    }
}

QString ProgressScreenViewModel::failureSubtitle(const ErrorType &error)
{
    using Case = ErrorType::Case;
    switch (error.kind()) {
    case Case::anyError:
        return error.text();
    case Case::ffmepgError:
        return QStringLiteral("Processing Failed!");
    case Case::error:
        return error.message();
    case Case::noInternetConnection:
        return QStringLiteral("Please check your internet connection.");
    case Case::lowStorage:
        return QStringLiteral("Please clear some storage to continue");
    case Case::noAudioTrackFound:
        return QStringLiteral("No Audio Found");
    case Case::canceledByUser:
        return QStringLiteral("The process was cancelled by the user.");
    case Case::invalidFileFormat:
        return QStringLiteral("Please select a valid file format.");
    case Case::fileMayBeCorrupted:
        return QStringLiteral("Corrupted File!");
    default:
        return QStringLiteral("Something went wrong.");
    }
}

} // namespace QuillfernKit
