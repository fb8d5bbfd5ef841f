#include "TarnwickApp.h"

#include "HomeScreenViewModel.h"
#include "SecretStore.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

Q_IMPORT_QML_PLUGIN(TarnwickPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)

namespace fs = std::filesystem;

namespace {

// What the call wrote on standard error.
std::string writtenToStandardError(const std::function<void()> &call)
{
    std::fflush(stderr);
    FILE *capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(capture);
    std::string text;
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(capture);
    return text;
}

// Only this program's own lines, not Qt's or the libraries' diagnostics.
std::string programLines(const std::string &text)
{
    std::string lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        if (line.rfind("tarnwick: ", 0) == 0) {
            lines += line + "\n";
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

class TarnwickLaunch : public testing::Test
{
protected:
    void SetUp() override
    {
        TarnwickPlatform::SecretStore::shared().load();
        // With a token stored, start-up sends nothing.
        QuillfernKit::UserDefaultsManager::setAuthorizationToken(QStringLiteral("stored-token"));
    }

    // Starts the program with the arguments; returns its standard error lines.
    std::string start(const QStringList &arguments)
    {
        return programLines(writtenToStandardError([&] { ASSERT_TRUE(app.start(arguments)); }));
    }

    QQuickItem *stack() const
    {
        return app.window()->property("navigationStack").value<QQuickItem *>();
    }
    int depth() const { return stack()->property("depth").toInt(); }
    QQuickItem *currentPage() const
    {
        return stack()->property("currentItem").value<QQuickItem *>();
    }
    Tarnwick::HomeScreenViewModel *viewModel() const
    {
        auto *home = app.window()->property("homeScreen").value<QObject *>();
        return home->property("viewModel").value<Tarnwick::HomeScreenViewModel *>();
    }

    TarnwickTest::TempFolder folder;
    TarnwickTest::TestMedia media{folder.path()};
    Tarnwick::TarnwickApp app;
};

QString text(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

} // namespace

TEST_F(TarnwickLaunch, WithoutArgumentsItShowsHome)
{
    EXPECT_EQ(start({}), "");
    EXPECT_EQ(depth(), 1);
}

TEST_F(TarnwickLaunch, AFileOpensTheSeparationPlaceWithItsRecord)
{
    const fs::path video = media.mp4WithSound("a.mp4", 1);
    EXPECT_EQ(start({text(video)}), "");
    ASSERT_EQ(depth(), 2);
    EXPECT_EQ(currentPage()->objectName(), "separationResultPage");
    EXPECT_EQ(currentPage()->property("filePath").toString(), text(video));
    EXPECT_EQ(viewModel()->selectedFeature(), Tarnwick::FeatureType::QUILLFERN);
    ASSERT_TRUE(viewModel()->fileInfoModel_QF());
    EXPECT_EQ(viewModel()->fileInfoModel_QF()->filePath, text(video));
    EXPECT_EQ(viewModel()->fileInfoModel_QF()->mediaType, QuillfernKit::MediaType::video);
}

TEST_F(TarnwickLaunch, DenoiseOpensTheNoiseReductionPlaceWithARelativePathMadeAbsolute)
{
    const fs::path audio = media.mp3Tone("a.mp3", {.seconds = 1});
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    const std::string lines = start({"--denoise", "a.mp3"});
    fs::current_path(previous);
    EXPECT_EQ(lines, "");
    ASSERT_EQ(depth(), 2);
    EXPECT_EQ(currentPage()->objectName(), "noiseReductionResultPage");
    EXPECT_EQ(currentPage()->property("filePath").toString(), text(fs::canonical(audio)));
    EXPECT_EQ(viewModel()->selectedFeature(), Tarnwick::FeatureType::NOISE_REDUCER);
    ASSERT_TRUE(viewModel()->fileInfoModel_NR());
    EXPECT_EQ(viewModel()->fileInfoModel_NR()->filePath, text(fs::canonical(audio)));
    EXPECT_FALSE(viewModel()->fileInfoModel_QF());
}

TEST_F(TarnwickLaunch, AnythingElseGivesOneLineNamingItAndHome)
{
    const fs::path fifo = folder.file("pipe.mp3");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder.file("clips.mp4"));
    const fs::path missing = folder.file("missing.mp3");
    const fs::path song = media.mp3Tone("song.mp3", {.seconds = 1});
    struct Case
    {
        QStringList arguments;
        std::string line;
    };
    const std::string notRegular = "tarnwick: not an existing regular file: ";
    const std::vector<Case> cases = {
        {{text(folder.file("clips.mp4"))}, notRegular + folder.file("clips.mp4").string()},
        {{"--denoise", text(fifo)}, notRegular + fifo.string()},
        {{text(missing)}, notRegular + missing.string()},
        {{"--loud", text(song)}, "tarnwick: unexpected argument: --loud"},
        {{text(song), "extra.mp3"}, "tarnwick: unexpected argument: extra.mp3"},
        {{"--denoise"}, "tarnwick: missing file after: --denoise"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        Tarnwick::TarnwickApp other;
        const std::string lines =
            programLines(writtenToStandardError([&] { ASSERT_TRUE(other.start(c.arguments)); }));
        EXPECT_EQ(lines, c.line + "\n");
        auto *stackItem = other.window()->property("navigationStack").value<QQuickItem *>();
        EXPECT_EQ(stackItem->property("depth").toInt(), 1);
    }
}
