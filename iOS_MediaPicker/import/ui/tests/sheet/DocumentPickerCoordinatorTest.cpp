#include "DocumentPickerCoordinator.h"
#include "AlertViewController.h"

#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>

using namespace iOS_MediaPicker;

namespace {

QString pathOf(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

QUrl write(const TarnwickTest::TempFolder &folder, const std::string &name, const QByteArray &bytes)
{
    const std::filesystem::path path = folder.file(name);
    std::filesystem::create_directories(path.parent_path());
    QFile file(pathOf(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QUrl::fromLocalFile(pathOf(path));
}

std::filesystem::perms modeOf(const QString &path)
{
    return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::mask;
}

QByteArray contentOf(const QUrl &url)
{
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class DocumentPick : public testing::Test
{
protected:
    // Waits for the one result of a pick and returns its files.
    QList<QUrl> pickAndWait(const QList<QUrl> &urls)
    {
        QSignalSpy picked(&coordinator, &DocumentPickerCoordinator::documentsPicked);
        QList<QUrl> files;
        const auto connection =
            QObject::connect(&coordinator, &DocumentPickerCoordinator::documentsPicked,
                             [&files](const QList<const DocumentAssetItem *> &documents) {
                                 for (const DocumentAssetItem *document : documents) {
                                     files.append(document->url());
                                 }
                             });
        coordinator.pick(urls);
        EXPECT_TRUE(TarnwickTest::waitUntil([&] { return picked.count() > 0; }, 20000));
        QObject::disconnect(connection);
        EXPECT_EQ(picked.count(), 1);
        EXPECT_FALSE(coordinator.copying());
        return files;
    }

    TarnwickTest::TempFolder sources;
    TarnwickTest::TempFolder cache;
    QString folder = pathOf(cache.file("picked"));
    DocumentPickerCoordinator coordinator{folder, nullptr};
};

TEST_F(DocumentPick, HandsBackACopyInAPrivateFolder)
{
    const auto song = TarnwickTest::TestMedia(sources.path()).mp3Tone("song.mp3");
    const QUrl picked = QUrl::fromLocalFile(pathOf(song));

    const QList<QUrl> files = pickAndWait({picked});

    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QFileInfo(files.at(0).toLocalFile()).absolutePath(),
              QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(QFileInfo(files.at(0).toLocalFile()).fileName(), QStringLiteral("song.mp3"));
    EXPECT_EQ(contentOf(files.at(0)), contentOf(picked));
    EXPECT_EQ(modeOf(folder), std::filesystem::perms::owner_all);
    EXPECT_TRUE(QFile::exists(picked.toLocalFile()));
}

TEST_F(DocumentPick, TightensAnExistingFolderToTheOwnerOnly)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    std::filesystem::permissions(folder.toStdString(), std::filesystem::perms(0755));
    pickAndWait({write(sources, "a.mp4", "a")});
    EXPECT_EQ(modeOf(folder), std::filesystem::perms::owner_all);
}

TEST_F(DocumentPick, SkipsWhatCannotBeReadAndKeepsTheRestInOrder)
{
    const QUrl first = write(sources, "first.mp4", "1");
    const QUrl last = write(sources, "last.mp3", "3");
    ASSERT_TRUE(QDir().mkpath(pathOf(sources.file("folder.mp4"))));
    const QList<QUrl> urls = {QUrl::fromLocalFile(pathOf(sources.file("missing.mp4"))), first,
                              QUrl::fromLocalFile(pathOf(sources.file("folder.mp4"))),
                              QUrl("https://example.invalid/remote.mp4"), last};

    const QList<QUrl> files = pickAndWait(urls);

    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(contentOf(files.at(0)), "1");
    EXPECT_EQ(contentOf(files.at(1)), "3");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(DocumentPick, EveryFileFailingGivesAnEmptyList)
{
    const QList<QUrl> files =
        pickAndWait({QUrl::fromLocalFile(pathOf(sources.file("gone.mp4"))), QUrl("data:,x")});
    EXPECT_TRUE(files.isEmpty());
}

TEST_F(DocumentPick, AnEmptyPickIsStillHandedBack)
{
    EXPECT_TRUE(pickAndWait({}).isEmpty());
}

TEST_F(DocumentPick, RefusesAFolderThatIsASymbolicLink)
{
    TarnwickTest::TempFolder elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.path(), cache.file("picked"));
    EXPECT_TRUE(pickAndWait({write(sources, "a.mp4", "a")}).isEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(DocumentPick, SameNamedFilesOfOnePickAreNumbered)
{
    const QList<QUrl> files =
        pickAndWait({write(sources, "one/a.mp3", "first"), write(sources, "two/a.mp3", "second"),
                     write(sources, "three/a.mp3", "third"), write(sources, "four/plain", "fourth"),
                     write(sources, "five/plain", "fifth")});

    ASSERT_EQ(files.size(), 5);
    const QStringList expected = {"a.mp3", "a (2).mp3", "a (3).mp3", "plain", "plain (2)"};
    const QList<QByteArray> contents = {"first", "second", "third", "fourth", "fifth"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QFileInfo(files.at(i).toLocalFile()).fileName(), expected.at(i));
        EXPECT_EQ(contentOf(files.at(i)), contents.at(i));
    }
}

TEST_F(DocumentPick, ALaterPickReplacesAnEarlierCopyOfTheSameName)
{
    const QList<QUrl> earlier = pickAndWait({write(sources, "one/a.mp3", "old")});
    const QList<QUrl> later = pickAndWait({write(sources, "two/a.mp3", "new")});
    ASSERT_EQ(earlier.size(), 1);
    ASSERT_EQ(later.size(), 1);
    EXPECT_EQ(later.at(0), earlier.at(0));
    EXPECT_EQ(contentOf(later.at(0)), "new");
}

TEST_F(DocumentPick, CancelHandsNothingBackAndLeavesNoCopies)
{
    QSignalSpy picked(&coordinator, &DocumentPickerCoordinator::documentsPicked);
    QSignalSpy cancelled(&coordinator, &DocumentPickerCoordinator::cancelled);
    coordinator.pick({write(sources, "a.mp4", QByteArray(4 << 20, 'a')),
                      write(sources, "b.mp4", QByteArray(4 << 20, 'b'))});
    ASSERT_TRUE(coordinator.copying());

    coordinator.cancel();
    TarnwickTest::processEventsFor(300);

    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_FALSE(coordinator.copying());
    EXPECT_TRUE(
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DocumentPick, TheAlertsCancelButtonStopsThePick)
{
    QSignalSpy cancelled(&coordinator, &DocumentPickerCoordinator::cancelled);
    coordinator.pick({write(sources, "a.mp4", "a")});
    coordinator.alert().cancelTapped();
    EXPECT_EQ(cancelled.count(), 1);
}

// --- what the dialog offers ---------------------------------------------

TEST(DocumentPickerOffer, WithoutAConfigurationMoviesAndVideosOneFile)
{
    EXPECT_EQ(DocumentPickerCoordinator::contentTypes(std::nullopt),
              (QList{UniformType::movie, UniformType::video}));
    EXPECT_FALSE(DocumentPickerCoordinator::allowsMultipleSelection(std::nullopt));
}

struct OfferCase
{
    QList<MediaFormat> formats;
    SelectionLimit limit;
    QList<UniformType> types;
    bool multiple;
    QStringList offered;
    QStringList notOffered;
};

class DocumentPickerOfferFor : public testing::TestWithParam<OfferCase>
{
};

TEST_P(DocumentPickerOfferFor, FollowsTheConfiguration)
{
    const OfferCase &c = GetParam();
    const auto configuration = ConfigurationModel::createDocumentImagePicker(c.formats, c.limit);
    EXPECT_EQ(DocumentPickerCoordinator::contentTypes(configuration), c.types);
    EXPECT_EQ(DocumentPickerCoordinator::allowsMultipleSelection(configuration), c.multiple);
    const QString filter = DocumentPickerCoordinator::nameFilters(c.types).join(' ');
    for (const QString &pattern : c.offered) {
        EXPECT_TRUE(filter.contains(pattern)) << pattern.toStdString();
    }
    for (const QString &pattern : c.notOffered) {
        EXPECT_FALSE(filter.contains(pattern)) << pattern.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DocumentPickerOfferFor,
    testing::Values(OfferCase{{MediaFormat::video, MediaFormat::audio},
                              SelectionLimit::one,
                              {UniformType::video, UniformType::movie, UniformType::audio},
                              false,
                              {"*.mp4", "*.mkv", "*.mp3", "*.flac"},
                              {"*.png"}},
                    OfferCase{{MediaFormat::video, MediaFormat::audio},
                              SelectionLimit::infinity,
                              {UniformType::video, UniformType::movie, UniformType::audio},
                              true,
                              {"*.mp4", "*.mp3"},
                              {"*.jpg"}},
                    OfferCase{{MediaFormat::photo},
                              SelectionLimit::one,
                              {UniformType::image},
                              false,
                              {"*.png", "*.jpg"},
                              {"*.mp4", "*.mp3"}}));

} // namespace
