#include "ErrorType.h"

#include <gtest/gtest.h>

namespace {

using QuillfernKit::ErrorType;
using C = ErrorType::Case;

TEST(ErrorTypeTest, EveryCaseHasItsText)
{
    const struct
    {
        ErrorType error;
        const char *text;
    } cases[] = {
        {ErrorType::objectNotFound("Vocal"), "Object Vocal not found"},
        {ErrorType::objectNotFound(""), "Object  not found"},
        {ErrorType::anyError("Something broke"), "Something broke"},
        {ErrorType::anyError(""), ""},
        {ErrorType::noResponseFromServer("status 0, no body"), "No response from server!"},
        {ErrorType::notFound(""), "Not Found"},
        {ErrorType::notFound("File"), "File not found"},
        {ErrorType::notFound(" "), "  not found"},
        {ErrorType::notFoundOrInvalid(""), "Not Found or invalid"},
        {ErrorType::notFoundOrInvalid("Token"), "Token not found or invalid"},
        {ErrorType::ffmepgError("Split", {"-i", "a.mp3"}, "exit 1"), "Error! : Split"},
        {ErrorType::ffmepgError("", {}, "exit 1"), "Error! : "},
        {ErrorType::error("Title", "Message"), "Error!"},
        {ErrorType(C::initializationFailed), "Initialization Error!"},
        {ErrorType(C::noAudioStreamFound), "No Audio Found"},
        {ErrorType(C::processCanceledByUser), "Operation Canceled by User!"},
        {ErrorType(C::unsupportedOrInvalidFile), "Unsupported or Invalid file."},
        {ErrorType(C::unableToProcessFile), "Unable to proceed"},
        {ErrorType(C::authTokenNotFound), "Authentication Token not found. Sign in to continue"},
        {ErrorType(C::URLNotInitialized), "URL not initialized"},
        {ErrorType(C::dataNotFound), "Data not found"},
        {ErrorType(C::processFailedTryAgain), "Processing failed, please try again."},
        {ErrorType(C::noInternetConnection), "No Internet Connection!"},
        {ErrorType(C::lowStorage), "Low Disk Space!"},
        {ErrorType(C::noAudioTrackFound), "No Audio Found"},
        {ErrorType(C::canceledByUser), "Operation Canceled by User!"},
        {ErrorType(C::invalidFileFormat), "Invalid File Format!"},
        {ErrorType(C::fileMayBeCorrupted), "Corrupted File!"},
        {ErrorType(C::noStorageLeft), "Low Disk Space!"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.error.errorDescription().toStdString(), c.text);
    }
}

TEST(ErrorTypeTest, CasesSharingATextStayDistinctAndKeepTheirPayloads)
{
    EXPECT_NE(ErrorType(C::lowStorage).kind(), ErrorType(C::noStorageLeft).kind());
    EXPECT_NE(ErrorType(C::noAudioStreamFound).kind(), ErrorType(C::noAudioTrackFound).kind());
    const ErrorType ffmpeg = ErrorType::ffmepgError("Merge", {"-y", "out.mov"}, "log");
    EXPECT_EQ(ffmpeg.kind(), C::ffmepgError);
    EXPECT_EQ(ffmpeg.command(), QStringList({"-y", "out.mov"}));
    EXPECT_EQ(ffmpeg.message(), "log");
    EXPECT_EQ(ErrorType::noResponseFromServer("debug").text(), "debug");
}

} // namespace
