#include "OutsideFileName.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace iOS_MediaPicker;

namespace {

// The name a URL's last component gives once decoded and made safe.
QString nameOf(const QString &url)
{
    return OutsideFileName::sanitized(QUrl(url).path(QUrl::FullyDecoded));
}

} // namespace

TEST(OutsideFileNameTest, DecodedUrlNamesStayInTheirFolder)
{
    const std::pair<const char *, const char *> rows[] = {
        {"http://h/..%2F..%2Fx.mp3", "x.mp3"},
        {"http://h/..%5Cx.mp3", "x.mp3"},
        {"http://h/%00x.mp3", "x.mp3"},
        {"http://h/a%2Fb.mp3", "b.mp3"},
        {"http://h/.mp3", "download.mp3"},
        {"http://h/", "download"},
        {"http://h/..", "download"},
        {"http://h/.", "download"},
        {"http://h/dir/song.mp3?x=1#f", "song.mp3"},
        {"http://h/%1Bsong%7F.mp3", "song.mp3"},
        {"http://h/...hidden.mp4", "hidden.mp4"},
    };
    for (const auto &[url, expected] : rows) {
        EXPECT_EQ(nameOf(QString::fromLatin1(url)), QString::fromLatin1(expected)) << url;
    }
}

TEST(OutsideFileNameTest, LongNamesAreCutOnACharacterBoundaryBeforeTheExtension)
{
    for (const QString &unit : {QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("€")}) {
        const QString name = OutsideFileName::sanitized(unit.repeated(300) + ".mp3");
        const QByteArray bytes = name.toUtf8();
        EXPECT_LE(bytes.size(), OutsideFileName::maximumBytes) << unit.toStdString();
        EXPECT_GT(bytes.size(), OutsideFileName::maximumBytes - 4) << unit.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(".mp3")));
        EXPECT_EQ(QString::fromUtf8(bytes), name) << "no character split";
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
    }
}

TEST(OutsideFileNameTest, UnusedPathNumbersTakenNames)
{
    TarnwickTest::TempFolder folder;
    const QString dir = QString::fromStdString(folder.path().string());
    const QString first = OutsideFileName::unusedPathIn(dir, QStringLiteral("a.mp3"));
    EXPECT_EQ(first, QDir(dir).filePath(QStringLiteral("a.mp3")));
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = OutsideFileName::unusedPathIn(dir, QStringLiteral("a.mp3"));
    EXPECT_EQ(second, QDir(dir).filePath(QStringLiteral("a (2).mp3")));
    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(OutsideFileName::unusedPathIn(dir, QStringLiteral("a.mp3")),
              QDir(dir).filePath(QStringLiteral("a (3).mp3")));
}

TEST(OutsideFileNameTest, InsideMeansDirectlyInTheFolder)
{
    EXPECT_TRUE(OutsideFileName::isDirectlyInside(QStringLiteral("/tmp/f"), "/tmp/f/a.mp3"));
    EXPECT_TRUE(OutsideFileName::isDirectlyInside(QStringLiteral("/tmp/f"), "a.mp3"));
    EXPECT_FALSE(OutsideFileName::isDirectlyInside(QStringLiteral("/tmp/f"), "../a.mp3"));
    EXPECT_FALSE(OutsideFileName::isDirectlyInside(QStringLiteral("/tmp/f"), "/tmp/f/s/a.mp3"));
    EXPECT_FALSE(OutsideFileName::isDirectlyInside(QStringLiteral("/tmp/f"), "/tmp/f"));
}
