#include "ImportFilesViewModel.h"
#include "RecordingImportDelegate.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace iOS_MediaPicker;

namespace {

using Kind = ImportFromOptionsType::Kind;

std::unique_ptr<ImportFilesViewModel> sheet(RecordingImportDelegate *host,
                                            QList<ImportFromOptionsType> options,
                                            SelectionLimit limit = SelectionLimit::infinity)
{
    return std::make_unique<ImportFilesViewModel>(
        host, std::move(options), limit,
        QList{MediaPickerFeature::fileBrowser, MediaPickerFeature::camera},
        QList{MediaFormat::photo});
}

PhotoPickerModel itemWith(std::optional<QUrl> url)
{
    PhotoPickerModel item;
    item.url = std::move(url);
    return item;
}

// --- rows -----------------------------------------------------------------

struct RowCase
{
    const char *name;
    ImportFromOptionsType option;
    const char *title;
    const char *icon;
    const char *analytics;
    PresentedPicker picker;
};

class ImportSheetRow : public testing::TestWithParam<RowCase>
{
};

TEST_P(ImportSheetRow, ShowsItsLabelLogsItsValueAndOpensItsPicker)
{
    const RowCase &row = GetParam();
    RecordingImportDelegate host;
    auto model = sheet(&host, {row.option});

    const QVariantMap shown = model->rows().at(0).toMap();
    EXPECT_EQ(shown.value("title").toString(), QString::fromLatin1(row.title));
    EXPECT_TRUE(shown.value("icon").toString().endsWith(QStringLiteral("/%1.svg").arg(row.icon)));

    model->onOptionTapped(0);
    EXPECT_EQ(host.analytics,
              QStringList{QStringLiteral("iOS_MEDIA_PICKER_CLICK|values|") + row.analytics});
    ASSERT_TRUE(model->presentedPicker().has_value());
    EXPECT_EQ(*model->presentedPicker(), row.picker);
    ASSERT_NE(model->mediaPickerViewModel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ImportSheetRow,
    testing::Values(RowCase{"photos", ImportFromOptionsType::photos({MediaFormat::video}),
                            "Import from Photos", "photos", "PHOTOS", PresentedPicker::photos},
                    RowCase{"files", ImportFromOptionsType::files({MediaFormat::video}),
                            "Import from Files", "files", "FILES", PresentedPicker::document},
                    RowCase{"url", ImportFromOptionsType::url({"mp3"}), "Import from URL", "url",
                            "URL", PresentedPicker::url},
                    RowCase{"wifi", ImportFromOptionsType::viaWiFi({"mp3"}), "Import via WiFi",
                            "wifi", "VIA_WIFI", PresentedPicker::wifi},
                    RowCase{"music", ImportFromOptionsType::music(), "Import from Music", "music",
                            "MUSIC", PresentedPicker::audio},
                    RowCase{"custom", ImportFromOptionsType::customPicker(), "Import from Photos",
                            "photos", "CUSTOM_PICKER", PresentedPicker::customPicker}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImportSheet, NoOptionsGiveNoRows)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {});
    EXPECT_TRUE(model->rows().isEmpty());
    model->onOptionTapped(0);
    EXPECT_FALSE(model->hasPresentedPicker());
    EXPECT_TRUE(host.analytics.isEmpty());
}

TEST(ImportSheet, StartsWithoutAPicker)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {ImportFromOptionsType::music()});
    EXPECT_FALSE(model->presentedPicker().has_value());
    EXPECT_EQ(model->mediaPickerViewModel(), nullptr);
}

TEST(ImportSheet, WithoutADelegateATapOpensThePickerAndLogsNothing)
{
    auto host = std::make_unique<RecordingImportDelegate>();
    auto model = sheet(host.get(), {ImportFromOptionsType::music()});
    host.reset();
    EXPECT_EQ(model->delegate(), nullptr);

    model->onOptionTapped(0);
    EXPECT_EQ(model->presentedPicker(), PresentedPicker::audio);
    EXPECT_TRUE(model->onClickAsset(3));
    model->getAssets(MediaItems{{itemWith(QUrl("file:///a.mp4"))}});
    EXPECT_FALSE(model->hasPresentedPicker());
}

// --- configurations -------------------------------------------------------

struct ConfigurationCase
{
    const char *name;
    QList<ImportFromOptionsType> options;
    PresentedPicker picker;
    QList<MediaFormat> mediaTypes;
    std::optional<QStringList> supportedFileFormats;
    PickerType pickerType;
    SelectionLimit selectionLimit;
    QList<MediaPickerFeature> features;
};

class ImportSheetConfiguration : public testing::TestWithParam<ConfigurationCase>
{
};

TEST_P(ImportSheetConfiguration, IsBuiltFromTheFirstOptionOfItsKind)
{
    const ConfigurationCase &c = GetParam();
    RecordingImportDelegate host;
    auto model = sheet(&host, c.options);
    const ConfigurationModel configuration = model->configuration(c.picker);

    EXPECT_EQ(configuration.mediaTypes(), c.mediaTypes);
    EXPECT_EQ(configuration.supportedFileFormats(), c.supportedFileFormats);
    EXPECT_EQ(configuration.pickerType(), c.pickerType);
    EXPECT_EQ(configuration.selectionLimit(), c.selectionLimit);
    EXPECT_EQ(configuration.enabledFeatures(), c.features);
    EXPECT_FALSE(configuration.badgeModel().has_value());
    EXPECT_FALSE(configuration.shouldStoreSortingOption());
    EXPECT_TRUE(configuration.shouldShowPicker());
    EXPECT_EQ(configuration.primaryThemeColor(), ConfigurationModel::accentColor());
}

const QList<MediaPickerFeature> browserOnly = {MediaPickerFeature::fileBrowser};

INSTANTIATE_TEST_SUITE_P(
    EveryPicker, ImportSheetConfiguration,
    testing::Values(ConfigurationCase{"photosDefault",
                                      {},
                                      PresentedPicker::photos,
                                      {MediaFormat::video},
                                      std::nullopt,
                                      PickerType::phImagePicker,
                                      SelectionLimit::infinity,
                                      browserOnly},
                    ConfigurationCase{"photosEmptyFormatsStayEmpty",
                                      {ImportFromOptionsType::photos({}),
                                       ImportFromOptionsType::photos({MediaFormat::photo})},
                                      PresentedPicker::photos,
                                      {},
                                      std::nullopt,
                                      PickerType::phImagePicker,
                                      SelectionLimit::infinity,
                                      browserOnly},
                    ConfigurationCase{"filesDefault",
                                      {},
                                      PresentedPicker::document,
                                      {MediaFormat::video, MediaFormat::audio},
                                      std::nullopt,
                                      PickerType::documentPicker,
                                      SelectionLimit::infinity,
                                      browserOnly},
                    ConfigurationCase{"filesFirstOfTwo",
                                      {ImportFromOptionsType::files({MediaFormat::audio}),
                                       ImportFromOptionsType::files({MediaFormat::photo})},
                                      PresentedPicker::document,
                                      {MediaFormat::audio},
                                      std::nullopt,
                                      PickerType::documentPicker,
                                      SelectionLimit::infinity,
                                      browserOnly},
                    ConfigurationCase{"music",
                                      {ImportFromOptionsType::music()},
                                      PresentedPicker::audio,
                                      {},
                                      std::nullopt,
                                      PickerType::audioPicker,
                                      SelectionLimit::infinity,
                                      browserOnly},
                    ConfigurationCase{"urlAlwaysOne",
                                      {ImportFromOptionsType::url({"mp3", "wav"}),
                                       ImportFromOptionsType::url({"mp4"})},
                                      PresentedPicker::url,
                                      {},
                                      QStringList{"mp3", "wav"},
                                      PickerType::urlFileImporter,
                                      SelectionLimit::one,
                                      browserOnly},
                    ConfigurationCase{"urlDefault",
                                      {},
                                      PresentedPicker::url,
                                      {},
                                      QStringList{},
                                      PickerType::urlFileImporter,
                                      SelectionLimit::one,
                                      browserOnly},
                    ConfigurationCase{"wifiAlwaysOne",
                                      {ImportFromOptionsType::viaWiFi({"flac"})},
                                      PresentedPicker::wifi,
                                      {},
                                      QStringList{"flac"},
                                      PickerType::wifiImporter,
                                      SelectionLimit::one,
                                      browserOnly},
                    ConfigurationCase{"wifiDefault",
                                      {},
                                      PresentedPicker::wifi,
                                      {},
                                      QStringList{},
                                      PickerType::wifiImporter,
                                      SelectionLimit::one,
                                      browserOnly},
                    ConfigurationCase{
                        "custom",
                        {ImportFromOptionsType::customPicker()},
                        PresentedPicker::customPicker,
                        {MediaFormat::photo},
                        std::nullopt,
                        PickerType::custom,
                        SelectionLimit::infinity,
                        {MediaPickerFeature::fileBrowser, MediaPickerFeature::camera}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImportSheet, TwoRowsOfOneKindOpenTheFirstRowsConfiguration)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {ImportFromOptionsType::photos({MediaFormat::audio}),
                               ImportFromOptionsType::photos({MediaFormat::photo})});
    ASSERT_EQ(model->rows().size(), 2);
    model->onOptionTapped(1);
    ASSERT_NE(model->mediaPickerViewModel(), nullptr);
    EXPECT_EQ(model->mediaPickerViewModel()->configuration().mediaTypes(),
              QList{MediaFormat::audio});
}

// --- hand-back --------------------------------------------------------------

TEST(ImportSheet, AResultHandsTheURLsThatExistInOrderAndClosesTheCover)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {ImportFromOptionsType::files({})});
    model->onOptionTapped(0);
    QSignalSpy changes(model.get(), &ImportFilesViewModel::presentedPickerChanged);

    model->getAssets(MediaItems{{itemWith(QUrl("file:///one.mp4")), itemWith(std::nullopt),
                                 itemWith(QUrl("file:///three.mp3"))}});

    ASSERT_EQ(host.imports.size(), 1);
    EXPECT_EQ(host.imports.at(0), (QList{QUrl("file:///one.mp4"), QUrl("file:///three.mp3")}));
    EXPECT_FALSE(model->hasPresentedPicker());
    EXPECT_EQ(model->mediaPickerViewModel(), nullptr);
    EXPECT_EQ(changes.count(), 1);
}

TEST(ImportSheet, AResultWithoutURLsStillReachesTheHost)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {ImportFromOptionsType::files({})});
    model->onOptionTapped(0);
    model->getAssets(MediaItems{{itemWith(std::nullopt)}});
    ASSERT_EQ(host.imports.size(), 1);
    EXPECT_TRUE(host.imports.at(0).isEmpty());
}

TEST(ImportSheet, CloseRequestOnlyClosesTheCover)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {ImportFromOptionsType::music()});
    model->onOptionTapped(0);
    model->closeRequest();
    EXPECT_FALSE(model->hasPresentedPicker());
    EXPECT_TRUE(host.imports.isEmpty());
    EXPECT_EQ(host.analytics.size(), 1);
}

TEST(ImportSheet, OnClickAssetAsksTheHost)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {});
    host.answer = false;
    EXPECT_FALSE(model->onClickAsset(4));
    host.answer = true;
    EXPECT_TRUE(model->onClickAsset(5));
    EXPECT_EQ(host.askedCounts, (QList{4, 5}));
}

TEST(ImportSheet, EachShowingGetsAFreshPickerEntryOnTheSheet)
{
    RecordingImportDelegate host;
    auto model = sheet(&host, {ImportFromOptionsType::music()});
    model->onOptionTapped(0);
    QPointer<MediaPickerViewModel> first = model->mediaPickerViewModel();
    EXPECT_EQ(&first->delegate(), static_cast<MediaPickerDelegate *>(model.get()));
    EXPECT_EQ(model->mediaPickerViewModel(), first.data());

    model->closeRequest();
    model->onOptionTapped(0);
    EXPECT_NE(model->mediaPickerViewModel(), nullptr);
    EXPECT_NE(model->mediaPickerViewModel(), first.data());
}

} // namespace
