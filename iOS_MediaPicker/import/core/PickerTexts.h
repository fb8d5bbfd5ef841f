#pragma once

#include <QString>

namespace iOS_MediaPicker {

// The picker's user-facing texts. Each is keyed by its English text, looked up
// once (thread-safe) in the program's translations under the context
// "iOS_MediaPicker", and falls back to the key itself.
class PickerTexts
{
public:
    static constexpr const char *context = "iOS_MediaPicker";

    // Download from URL: entry view and screen.
    static QString importFromURL();
    static QString enterFileURL();
    static QString downloadFromURL();
    static QString note();
    static QString noteConnected();
    static QString noteDirectLink();
    static QString notePublicURLs();
    static QString unsupportedFileType();
    static QString invalidURLFormat();

    // Download progress and outcome.
    static QString downloadingYourFile();
    static QString downloadFailedTitle();
    static QString cancel();
    static QString retry();
    static QString cancelConfirmation();
    static QString yes();
    static QString no();
    static QString noInternetConnection();
    static QString downloadFailed();
    static QString notAuthorized();
    static QString accessForbidden();
    static QString fileNotFound();
    static QString downloadTimedOut();
    static QString serverError();
    static QString downloadCompleted();
    static QString notEnoughDiskSpace();

    // Custom photo browser.
    static QString fileBrowser();
    static QString selectFromFiles();
    static QString camera();
    static QString openCamera();
    static QString permissionDenied();
    static QString permissionDeniedCaption();
    static QString openSettings();
    static QString noAssetFound();
    static QString noAssetCaption();
    static QString photosAccessLimited();
    static QString limitedAccessMessage();
    static QString next();
    static QString itemsSelected();
    static QString sortBy();
    static QString creationDate();
    static QString modifiedDate();
    static QString duration();
    static QString fileSize();
    static QString oldestToNewest();
    static QString newestToOldest();
    static QString shortestToLongest();
    static QString longestToShortest();
    static QString smallestToLargest();
    static QString largestToSmallest();

    // Wi-Fi import.
    static QString importViaWiFi();
    static QString selectItems();
    static QString preparingWiFiServer();
    static QString settingUpConnection();
    static QString waitingForIncomingFiles();
    static QString keepScreenOpen();
    static QString receivingFiles();
    static QString doneReceiving();
    static QString tryAgain();
    static QString urlCopied();
    static QString openLinkHint();
    static QString importFiles();
    static QString pin();
    static QString enterPinHint();
    static QString securityNote();
    static QString serverFailedToStart();
    static QString serverCouldNotResolveAddress();

private:
    static QString lookUp(const char *key);
};

} // namespace iOS_MediaPicker
