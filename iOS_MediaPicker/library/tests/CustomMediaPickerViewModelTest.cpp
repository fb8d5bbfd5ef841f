#include "CustomMediaPickerViewModel.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using iOS_MediaPicker::ConfigurationModel;
using iOS_MediaPicker::CustomMediaPickerViewModel;
using iOS_MediaPicker::MediaFormat;
using iOS_MediaPicker::MediaItems;
using iOS_MediaPicker::MediaPickerDelegate;
using iOS_MediaPicker::MediaType;
using iOS_MediaPicker::SelectionLimit;
namespace fs = std::filesystem;

namespace {

// Answers onClickAsset from a list and records every call.
class RecordingDelegate : public MediaPickerDelegate
{
public:
    void getAssets(const MediaItems &asset) override { assets.push_back(asset); }
    void closeRequest() override { ++closeRequests; }
    bool onClickAsset(int assetCount) override
    {
        counts.push_back(assetCount);
        return answers.empty() || answers.at(counts.size() - 1);
    }

    std::vector<bool> answers;
    std::vector<int> counts;
    std::vector<MediaItems> assets;
    int closeRequests = 0;
};

// A custom picker over a Videos folder with a clip and an image (newest).
class CustomPicker : public testing::Test
{
protected:
    void SetUp() override
    {
        std::ofstream(m_videos.path() / "clip.mp4") << "clip";
        fs::last_write_time(m_videos.path() / "clip.mp4",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(QString::fromStdString((m_videos.path() / "shot.png").string())));
    }

    std::unique_ptr<CustomMediaPickerViewModel> make(SelectionLimit limit,
                                                     std::vector<bool> answers = {})
    {
        delegate->answers = std::move(answers);
        auto picker = std::make_unique<CustomMediaPickerViewModel>(
            ConfigurationModel::createCustomImagePicker({MediaFormat::photo, MediaFormat::video},
                                                        limit, Qt::red, {}),
            delegate);
        picker->model()->setFolders({QString::fromStdString(m_videos.path().string())});
        QSignalSpy loaded(picker->model(), &iOS_MediaPicker::PhotoLibraryListModel::loaded);
        picker->reload();
        EXPECT_TRUE(TarnwickTest::waitUntil([&] { return loaded.count() == 1; }, 10000));
        EXPECT_EQ(picker->model()->rowCount(), 2);
        return picker;
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

private:
    TarnwickTest::TempFolder m_videos;
};

struct AskCase
{
    const char *label;
    SelectionLimit limit;
    std::vector<bool> answers;
    std::vector<int> expectedCounts;
    QStringList expectedNames;
};

TEST_F(CustomPicker, asksBeforeEachItemJoinsAndHandsTheSelectionBackOnConfirm)
{
    const AskCase cases[] = {
        {"bothAllowed", SelectionLimit::infinity, {true, true}, {0, 1}, {"shot.png", "clip.mp4"}},
        {"firstRefused", SelectionLimit::infinity, {false, true}, {0, 0}, {"clip.mp4"}},
        {"allRefused", SelectionLimit::infinity, {false, false}, {0, 0}, {}},
        {"oneReplaces", SelectionLimit::one, {true, true}, {0, 0}, {"clip.mp4"}},
        {"oneRefusedKeeps", SelectionLimit::one, {true, false}, {0, 0}, {"shot.png"}},
    };
    for (const AskCase &row : cases) {
        SCOPED_TRACE(row.label);
        delegate = std::make_shared<RecordingDelegate>();
        auto picker = make(row.limit, row.answers);
        picker->tap(0);
        picker->tap(1);
        EXPECT_EQ(delegate->counts, row.expectedCounts);
        picker->confirm();
        ASSERT_EQ(delegate->assets.size(), 1u);
        QStringList names;
        for (const auto &item : delegate->assets.front().items) {
            names.append(item.url->fileName());
        }
        EXPECT_EQ(names, row.expectedNames);
        EXPECT_EQ(delegate->closeRequests, 0);
    }
}

TEST_F(CustomPicker, aSelectedItemTappedAgainLeavesWithoutAsking)
{
    auto picker = make(SelectionLimit::infinity);
    picker->tap(0);
    picker->tap(0);
    EXPECT_EQ(delegate->counts, std::vector<int>({0}));
    EXPECT_EQ(picker->model()->selectedCount(), 0);
}

TEST_F(CustomPicker, itemsKeepTheirOwnFileAndKind)
{
    auto picker = make(SelectionLimit::infinity);
    picker->tap(0);
    picker->tap(1);
    picker->confirm();
    ASSERT_EQ(delegate->assets.size(), 1u);
    const auto &items = delegate->assets.front().items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).mediaType, MediaType::photo());
    EXPECT_EQ(items.at(1).mediaType, MediaType::video(MediaType::VideoSource::url));
    EXPECT_EQ(items.at(1).url->toLocalFile(), picker->model()->entry(1).path);
    EXPECT_NE(items.at(0).id, items.at(1).id);
}

TEST_F(CustomPicker, closeAsksTheDelegateToClose)
{
    auto picker = make(SelectionLimit::one);
    picker->close();
    EXPECT_EQ(delegate->closeRequests, 1);
    EXPECT_TRUE(delegate->assets.empty());
}

} // namespace
