#include "PickerTexts.h"

#include <QCoreApplication>

namespace iOS_MediaPicker {

QString PickerTexts::lookUp(const char *key)
{
    return QCoreApplication::translate(context, key);
}

QString PickerTexts::importFromURL()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Import from URL"));
    return text;
}

QString PickerTexts::enterFileURL()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Enter file URL"));
    return text;
}

QString PickerTexts::downloadFromURL()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Download from URL"));
    return text;
}

QString PickerTexts::note()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Note"));
    return text;
}

QString PickerTexts::noteConnected()
{
    static const QString text = lookUp(
        QT_TRANSLATE_NOOP("iOS_MediaPicker", "Make sure you are connected to the internet."));
    return text;
}

QString PickerTexts::noteDirectLink()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "Make sure the link is direct and publicly accessible."));
    return text;
}

QString PickerTexts::notePublicURLs()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "You can paste public file URLs to import audio or video."));
    return text;
}

QString PickerTexts::unsupportedFileType()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "Unsupported file type. Try again with a different URL."));
    return text;
}

QString PickerTexts::invalidURLFormat()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Invalid URL format."));
    return text;
}

QString PickerTexts::downloadingYourFile()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Downloading your file..."));
    return text;
}

QString PickerTexts::downloadFailedTitle()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Download Failed"));
    return text;
}

QString PickerTexts::cancel()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Cancel"));
    return text;
}

QString PickerTexts::retry()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Retry"));
    return text;
}

QString PickerTexts::cancelConfirmation()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Are you sure you want to cancel?"));
    return text;
}

QString PickerTexts::yes()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Yes"));
    return text;
}

QString PickerTexts::no()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "No"));
    return text;
}

QString PickerTexts::noInternetConnection()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "No Internet connection. Please try again."));
    return text;
}

QString PickerTexts::downloadFailed()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Download failed. Please try again."));
    return text;
}

QString PickerTexts::notAuthorized()
{
    static const QString text = lookUp(
        QT_TRANSLATE_NOOP("iOS_MediaPicker", "You are not authorized to download this file."));
    return text;
}

QString PickerTexts::accessForbidden()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Access to this file is forbidden."));
    return text;
}

QString PickerTexts::fileNotFound()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "File not found or no longer available."));
    return text;
}

QString PickerTexts::downloadTimedOut()
{
    static const QString text = lookUp(
        QT_TRANSLATE_NOOP("iOS_MediaPicker", "Download timed out. Please check your connection."));
    return text;
}

QString PickerTexts::serverError()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Server error. Please try again later."));
    return text;
}

QString PickerTexts::downloadCompleted()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Download completed successfully."));
    return text;
}

QString PickerTexts::notEnoughDiskSpace()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Not enough free disk space for this file."));
    return text;
}

QString PickerTexts::fileBrowser()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "File Browser"));
    return text;
}

QString PickerTexts::selectFromFiles()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Select From Files"));
    return text;
}

QString PickerTexts::camera()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Camera"));
    return text;
}

QString PickerTexts::openCamera()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Open Camera"));
    return text;
}

QString PickerTexts::permissionDenied()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Permission Denied!"));
    return text;
}

QString PickerTexts::permissionDeniedCaption()
{
    static const QString text = lookUp(
        QT_TRANSLATE_NOOP("iOS_MediaPicker", "To pick assets, this app needs access to your photo "
                                             "library. Please allow full access in Settings."));
    return text;
}

QString PickerTexts::openSettings()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Open Settings"));
    return text;
}

QString PickerTexts::noAssetFound()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "No Asset Found!"));
    return text;
}

QString PickerTexts::noAssetCaption()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker",
        "You currently have no assets. Add some photos to your library to start picking them."));
    return text;
}

QString PickerTexts::photosAccessLimited()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Photos Access Limited"));
    return text;
}

QString PickerTexts::limitedAccessMessage()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker",
        "Limited access granted. Some photos may be missing. Enable full access in Settings."));
    return text;
}

QString PickerTexts::next()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Next"));
    return text;
}

QString PickerTexts::itemsSelected()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Items Selected"));
    return text;
}

QString PickerTexts::sortBy()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Sort By"));
    return text;
}

QString PickerTexts::creationDate()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Creation Date"));
    return text;
}

QString PickerTexts::modifiedDate()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Modified Date"));
    return text;
}

QString PickerTexts::duration()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Duration"));
    return text;
}

QString PickerTexts::fileSize()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "File Size"));
    return text;
}

QString PickerTexts::oldestToNewest()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Oldest to Newest"));
    return text;
}

QString PickerTexts::newestToOldest()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Newest to Oldest"));
    return text;
}

QString PickerTexts::shortestToLongest()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Shortest to Longest"));
    return text;
}

QString PickerTexts::longestToShortest()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Longest to Shortest"));
    return text;
}

QString PickerTexts::smallestToLargest()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Smallest to Largest"));
    return text;
}

QString PickerTexts::largestToSmallest()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Largest to Smallest"));
    return text;
}

QString PickerTexts::importViaWiFi()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Import via WiFi"));
    return text;
}

QString PickerTexts::selectItems()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Select Items"));
    return text;
}

QString PickerTexts::preparingWiFiServer()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Preparing WiFi Server..."));
    return text;
}

QString PickerTexts::settingUpConnection()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Setting up connection"));
    return text;
}

QString PickerTexts::waitingForIncomingFiles()
{
    static const QString text =
        lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Waiting for incoming files..."));
    return text;
}

QString PickerTexts::keepScreenOpen()
{
    static const QString text = lookUp(
        QT_TRANSLATE_NOOP("iOS_MediaPicker", "Keep this screen open while transferring files."));
    return text;
}

QString PickerTexts::receivingFiles()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Receiving Files"));
    return text;
}

QString PickerTexts::doneReceiving()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Done Receiving"));
    return text;
}

QString PickerTexts::tryAgain()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Try Again"));
    return text;
}

QString PickerTexts::urlCopied()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "URL copied"));
    return text;
}

QString PickerTexts::openLinkHint()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "Open this link in your device’s browser to send files."));
    return text;
}

QString PickerTexts::importFiles()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "Import Files"));
    return text;
}

QString PickerTexts::pin()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP("iOS_MediaPicker", "PIN"));
    return text;
}

QString PickerTexts::enterPinHint()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "Enter this PIN when your browser asks for credentials."));
    return text;
}

QString PickerTexts::securityNote()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker",
        "Files are sent over your local WiFi without encryption — only use a network you trust."));
    return text;
}

QString PickerTexts::serverFailedToStart()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "Server failed to start. Make sure you are connected to WiFi."));
    return text;
}

QString PickerTexts::serverCouldNotResolveAddress()
{
    static const QString text = lookUp(QT_TRANSLATE_NOOP(
        "iOS_MediaPicker", "Server started but could not resolve WiFi IP address."));
    return text;
}

} // namespace iOS_MediaPicker
