#include "BrowserQmlFixture.h"

#include "FilePathManager.h"
#include "TestMedia.h"

#include <QDir>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace iOS_MediaPicker;

void BrowserQmlFixture::Delegate::getAssets(const MediaItems &asset)
{
    ++deliveries;
    deliveredItems = static_cast<int>(asset.items.size());
}

bool BrowserQmlFixture::Delegate::onClickAsset(int assetCount)
{
    ++asks;
    lastAssetCount = assetCount;
    return allow;
}

QObject *BrowserQmlFixture::newAlert()
{
    return new AlertViewController(this);
}

void BrowserQmlFixture::setAlertProgress(QObject *alert, double fraction)
{
    qobject_cast<AlertViewController *>(alert)->updateProgress(fraction);
}

void BrowserQmlFixture::setAlertCounts(QObject *alert, int processed, int total)
{
    auto *model = qobject_cast<AlertViewController *>(alert);
    model->setProcessedVideos(processed);
    model->setTotalVideos(total);
}

QVariant BrowserQmlFixture::photoConfiguration(bool multiple) const
{
    return QVariant::fromValue(ConfigurationModel::createPhImagePicker(
        {MediaFormat::video}, multiple ? SelectionLimit::infinity : SelectionLimit::one));
}

QString BrowserQmlFixture::makeVideos(int count)
{
    m_folders.push_back(std::make_unique<TarnwickTest::TempFolder>());
    const auto &folder = m_folders.back()->path();
    for (int i = 1; i <= count; ++i) {
        const auto file = folder / ("clip" + std::to_string(i) + ".mp4");
        std::ofstream(file) << "clip " << i;
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::minutes(i));
    }
    return QString::fromStdString(folder.string());
}

QVariant BrowserQmlFixture::musicConfiguration(bool multiple) const
{
    return QVariant::fromValue(ConfigurationModel::createMusicPicker(
        multiple ? SelectionLimit::infinity : SelectionLimit::one));
}

QString BrowserQmlFixture::makeSong(double seconds)
{
    m_folders.push_back(std::make_unique<TarnwickTest::TempFolder>());
    const auto &folder = m_folders.back()->path();
    TarnwickTest::TestMedia(folder).wavTone("tune.wav", {440.0, seconds});
    return QString::fromStdString(folder.string());
}

QStringList BrowserQmlFixture::pickedFiles() const
{
    return QDir(FilePathManager::pickedFilesDirectory())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString BrowserQmlFixture::pickedFolder() const
{
    return FilePathManager::pickedFilesDirectory();
}

QObject *BrowserQmlFixture::newCustomPicker(const QString &folder, bool multiple)
{
    auto *picker = new CustomMediaPickerViewModel(
        ConfigurationModel::createCustomImagePicker(
            {MediaFormat::video}, multiple ? SelectionLimit::infinity : SelectionLimit::one,
            ConfigurationModel::accentColor(), {}),
        m_delegate, this);
    picker->model()->setFolders({folder});
    return picker;
}
