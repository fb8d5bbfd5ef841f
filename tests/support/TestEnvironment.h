#pragma once

#include <filesystem>

namespace TarnwickTest {

// Points HOME, the XDG folders and the runtime folder of this process at a
// fresh temporary tree, removed again at exit. Called by the test mains
// before anything reads the environment.
class TestEnvironment
{
public:
    static void isolate();
    static const std::filesystem::path &root();
};

// A temporary folder removed with everything in it when it goes out of scope.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path file(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace TarnwickTest
