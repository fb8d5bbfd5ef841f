#include "ProgressScreenViewModel.h"

#include <gtest/gtest.h>

using namespace QuillfernKit;
using Case = ErrorType::Case;

namespace {

void expectInitial(const ProgressScreenViewModel &model)
{
    EXPECT_EQ(model.title(), " ");
    EXPECT_EQ(model.subtitle(), " ");
    EXPECT_EQ(model.currentProgress(), 0.0f);
    EXPECT_FALSE(model.isProcessDone());
    EXPECT_FALSE(model.isProcessFailed());
    EXPECT_FALSE(model.processShouldRetry());
    EXPECT_FALSE(model.dismissRequested());
    EXPECT_FALSE(model.showCancelAlert());
    EXPECT_EQ(model.alertTitle(), "Are you sure?");
    EXPECT_EQ(model.alertMessage(), "Do you want to cancel the process?");
}

} // namespace

TEST(ProgressScreen, EveryErrorHasItsTitleAndLine)
{
    const QString generic = "Something went wrong.";
    const QString failed = "Processing Failed!";
    struct Row
    {
        ErrorType error;
        QString title;
        QString subtitle;
    };
    const std::vector<Row> rows = {
        {ErrorType::objectNotFound("convertCommand"), failed, generic},
        {ErrorType::anyError("Server said no"), failed, "Server said no"},
        {ErrorType::noResponseFromServer("POST /upload/ failed"), failed, generic},
        {ErrorType::notFound("data"), failed, generic},
        {ErrorType::notFoundOrInvalid("x"), failed, generic},
        {ErrorType::ffmepgError("Unable to convert the file", {"-i", "a"}, "log"),
         "Unable to convert the file", failed},
        {ErrorType::error("Failed to complete", "Failed to save file"), "Failed to complete",
         "Failed to save file"},
        {ErrorType(Case::initializationFailed), "Initialization Error!", generic},
        {ErrorType(Case::noAudioStreamFound), failed, generic},
        {ErrorType(Case::processCanceledByUser), failed, generic},
        {ErrorType(Case::unsupportedOrInvalidFile), failed, generic},
        {ErrorType(Case::unableToProcessFile), failed, generic},
        {ErrorType(Case::authTokenNotFound), failed, generic},
        {ErrorType(Case::URLNotInitialized), failed, generic},
        {ErrorType(Case::dataNotFound), failed, generic},
        {ErrorType(Case::processFailedTryAgain), failed, generic},
        {ErrorType(Case::noInternetConnection), "No Internet Connection!",
         "Please check your internet connection."},
        {ErrorType(Case::lowStorage), "Low Disk Space!", "Please clear some storage to continue"},
        {ErrorType(Case::noAudioTrackFound), "Extracting Audio Failed!", "No Audio Found"},
        {ErrorType(Case::canceledByUser), "Operation Canceled by User!",
         "The process was cancelled by the user."},
        {ErrorType(Case::invalidFileFormat), "Invalid File Format!",
         "Please select a valid file format."},
        {ErrorType(Case::fileMayBeCorrupted), failed, "Corrupted File!"},
        {ErrorType(Case::noStorageLeft), failed, generic},
    };
    ASSERT_EQ(rows.size(), 23u);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.error.errorDescription().toStdString());
        ProgressScreenViewModel model;
        model.setCurrentProgress(0.4f);
        model.setShowCancelAlert(true);
        model.setIsProcessDone(true);
        model.onProcessFailed(row.error);
        EXPECT_EQ(model.title(), row.title);
        EXPECT_EQ(model.subtitle(), row.subtitle);
        EXPECT_TRUE(model.isProcessFailed());
        EXPECT_TRUE(model.processShouldRetry());
        EXPECT_FALSE(model.isProcessDone());
        EXPECT_FALSE(model.showCancelAlert());
        EXPECT_EQ(model.currentProgress(), 0.4f);
    }
}

TEST(ProgressScreen, FreshResetAndDone)
{
    ProgressScreenViewModel model;
    expectInitial(model);
    model.onProcessFailed(ErrorType(Case::lowStorage));
    model.onProcessDone("Done", "Saved");
    EXPECT_EQ(model.title(), "Done");
    EXPECT_EQ(model.subtitle(), "Saved");
    EXPECT_TRUE(model.isProcessDone());
    EXPECT_FALSE(model.isProcessFailed());
    EXPECT_EQ(model.currentProgress(), 1.0f);
    EXPECT_TRUE(model.processShouldRetry());
    int notified = 0;
    QObject::connect(&model, &ProgressScreenViewModel::titleChanged, [&] { ++notified; });
    model.setDismissRequested(true);
    model.setAlertTitle("Other");
    model.reset();
    EXPECT_EQ(notified, 1);
    expectInitial(model);
}
