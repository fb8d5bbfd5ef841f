#include "UploadFileName.h"
#include "OutsideFileName.h"
#include "PinAttemptLimiter.h"

#include <gtest/gtest.h>

using iOS_MediaPicker::OutsideFileName;
using iOS_MediaPicker::PinAttemptLimiter;
using iOS_MediaPicker::UploadFileName;

namespace {

struct NameCase
{
    QString outside;
    QString safe;
};

class SanitisedName : public testing::TestWithParam<NameCase>
{
};

TEST_P(SanitisedName, KeepsOnlyASafeBaseName)
{
    EXPECT_EQ(OutsideFileName::sanitized(GetParam().outside), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SanitisedName,
    testing::Values(NameCase{"song.mp3", "song.mp3"}, NameCase{"../../x.mp3", "x.mp3"},
                    NameCase{"..\\x.mp3", "x.mp3"}, NameCase{QString(QChar(0)) + "x.mp3", "x.mp3"},
                    NameCase{"a/b.mp3", "b.mp3"}, NameCase{"C:\\Users\\me\\clip.MOV", "clip.MOV"},
                    NameCase{"a\tb\x7f\r\n.mp3", "ab.mp3"}, NameCase{".mp3", "download.mp3"},
                    NameCase{"...hidden.mp4", "hidden.mp4"}, NameCase{"", "download"},
                    NameCase{".", "download"}, NameCase{"..", "download"},
                    NameCase{"dir/", "download"}, NameCase{"noext", "noext"}));

TEST(SanitisedName, CutsLongNamesOnACodePointBoundaryBeforeTheExtension)
{
    for (const QString &letter : {QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("😀")}) {
        const QString safe = OutsideFileName::sanitized(letter.repeated(300) + ".mp3");
        const QByteArray bytes = safe.toUtf8();
        EXPECT_LE(bytes.size(), UploadFileName::maximumBytes) << letter.toStdString();
        EXPECT_GT(bytes.size(), UploadFileName::maximumBytes - 4) << letter.toStdString();
        EXPECT_TRUE(safe.endsWith(".mp3"));
        EXPECT_TRUE(safe.chopped(4).split(letter, Qt::SkipEmptyParts).isEmpty())
            << "a code point was cut";
    }
}

TEST(NumberedName, PutsTheNumberBeforeTheExtensionWithinTheLimit)
{
    EXPECT_EQ(UploadFileName::numbered("x.mp3", 1), "x.mp3");
    EXPECT_EQ(UploadFileName::numbered("x.mp3", 2), "x (2).mp3");
    EXPECT_EQ(UploadFileName::numbered("x", 3), "x (3)");
    const QString longName = OutsideFileName::sanitized(QString(300, 'a') + ".mp3");
    const QString numbered = UploadFileName::numbered(longName, 12);
    EXPECT_LE(numbered.toUtf8().size(), UploadFileName::maximumBytes);
    EXPECT_TRUE(numbered.endsWith(" (12).mp3"));
}

TEST(FileExtension, IsLowerCaseWithoutTheDot)
{
    EXPECT_EQ(UploadFileName::extension("A.MP3"), "mp3");
    EXPECT_EQ(UploadFileName::extension("archive.tar.gz"), "gz");
    EXPECT_EQ(UploadFileName::extension("noext"), "");
}

TEST(PinAttempts, ThreeWrongFromOneAddressLockItOutAlone)
{
    PinAttemptLimiter limiter;
    EXPECT_FALSE(limiter.recordWrongPin("10.0.0.1").locked);
    EXPECT_FALSE(limiter.recordWrongPin("10.0.0.1").locked);
    EXPECT_FALSE(limiter.isLocked("10.0.0.1"));
    EXPECT_TRUE(limiter.recordWrongPin("10.0.0.1").locked);
    EXPECT_TRUE(limiter.isLocked("10.0.0.1"));
    EXPECT_FALSE(limiter.isLocked("10.0.0.2"));
}

TEST(PinAttempts, EveryTenthWrongPinOfTheSessionAsksForANewPin)
{
    PinAttemptLimiter limiter;
    for (int round = 0; round < 2; ++round) {
        for (int attempt = 1; attempt <= PinAttemptLimiter::attemptsPerPin; ++attempt) {
            const QString peer = QStringLiteral("10.0.%1.%2").arg(round).arg(attempt);
            EXPECT_EQ(limiter.recordWrongPin(peer).renewPin,
                      attempt == PinAttemptLimiter::attemptsPerPin)
                << round << " " << attempt;
        }
    }
}

} // namespace
