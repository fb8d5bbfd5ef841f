#include "TarnwickFilePathManager.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using Tarnwick::FilePathManager;
using TarnwickTest::TempFolder;

namespace {

QUrl urlOf(const fs::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

void write(const fs::path &path)
{
    std::ofstream(path) << "bytes";
}

bool isPresent(const fs::path &path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// What the call printed on standard output.
std::string printedBy(const std::function<void()> &call)
{
    std::fflush(stdout);
    FILE *capture = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    call();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::rewind(capture);
    std::string text;
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(capture);
    return text;
}

} // namespace

TEST(TarnwickFilePathManager, FolderNames)
{
    const FilePathManager manager;
    EXPECT_EQ(manager.temporaryDirectoryName, "TEMP_FILES");
    EXPECT_EQ(manager.pickedFileDirectoryName, "PICKED_FILES");
    EXPECT_EQ(manager.demoFileDirectoryName, "DEMO_FILES");
    EXPECT_EQ(manager.picked_file, "picked_file");
}

// Each case leaves nothing at the path, answers so and prints nothing; what
// a link points to, inside or outside a removed folder, stays.
TEST(TarnwickFilePathManager, RemovesWhateverIsThereWithoutFollowingLinks)
{
    TempFolder folder;
    const fs::path outside = folder.file("outside");
    fs::create_directory(outside);
    write(outside / "kept.mp3");
    struct Case
    {
        std::string name;
        std::function<fs::path()> make;
    };
    const std::vector<Case> cases = {
        {"missing file", [&] { return folder.file("missing.mp3"); }},
        {"plain file",
         [&] {
             write(folder.file("song.mp3"));
             return folder.file("song.mp3");
         }},
        {"dangling link",
         [&] {
             fs::create_symlink(folder.file("gone.mp3"), folder.file("dangling.mp3"));
             return folder.file("dangling.mp3");
         }},
        {"link to a folder",
         [&] {
             fs::create_directory_symlink(outside, folder.file("linked"));
             return folder.file("linked");
         }},
        {"folder with a link inside",
         [&] {
             const fs::path inner = folder.file("stems");
             fs::create_directories(inner / "deeper");
             write(inner / "deeper" / "vocals.mp3");
             fs::create_directory_symlink(outside, inner / "link");
             return inner;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = c.make();
        bool gone = false;
        EXPECT_EQ(printedBy([&] { gone = FilePathManager().removeFile(urlOf(path)); }), "");
        EXPECT_TRUE(gone);
        EXPECT_FALSE(isPresent(path));
        EXPECT_TRUE(fs::exists(outside / "kept.mp3"));
    }
}

TEST(TarnwickFilePathManager, AFailedRemovalKeepsTheFileAnswersFalseAndPrintsOneLine)
{
    TempFolder folder;
    const fs::path path = folder.file("locked song.mp3");
    write(path);
    const FilePathManager manager([](const fs::path &, std::error_code &error) {
        error = std::make_error_code(std::errc::permission_denied);
    });
    bool gone = true;
    const std::string printed = printedBy([&] { gone = manager.removeFile(urlOf(path)); });
    EXPECT_FALSE(gone);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(printed,
              "Can not remove file at path - " + urlOf(path).toString().toStdString() + "\n");
}

TEST(TarnwickFilePathManager, SomethingLeftAfterARemovalWithoutErrorCountsAsFailure)
{
    TempFolder folder;
    const fs::path path = folder.file("song.mp3");
    write(path);
    const FilePathManager manager([](const fs::path &, std::error_code &) {});
    bool gone = true;
    const std::string printed = printedBy([&] { gone = manager.removeFile(urlOf(path)); });
    EXPECT_FALSE(gone);
    EXPECT_NE(printed.find("Can not remove file at path - file://"), std::string::npos);
}
