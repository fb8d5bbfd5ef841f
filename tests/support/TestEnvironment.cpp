#include "TestEnvironment.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace TarnwickTest {

namespace {

fs::path makeTempDirectory(const std::string &prefix)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern =
        (tmp && *tmp ? std::string(tmp) : std::string("/tmp")) + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    return pattern;
}

fs::path &rootPath()
{
    static fs::path root;
    return root;
}

void removeRoot()
{
    std::error_code ignored;
    fs::remove_all(rootPath(), ignored);
}

void setFolder(const char *variable, const fs::path &folder, fs::perms perms)
{
    fs::create_directories(folder);
    fs::permissions(folder, perms);
    setenv(variable, folder.c_str(), 1);
}

} // namespace

void TestEnvironment::isolate()
{
    if (!rootPath().empty()) {
        return;
    }
    rootPath() = makeTempDirectory("tarnwick-test");
    std::atexit(removeRoot);
    const fs::perms userOnly = fs::perms::owner_all;
    const fs::path &root = rootPath();
    setFolder("HOME", root / "home", userOnly);
    setFolder("XDG_CONFIG_HOME", root / "home/.config", userOnly);
    setFolder("XDG_DATA_HOME", root / "home/.local/share", userOnly);
    setFolder("XDG_CACHE_HOME", root / "home/.cache", userOnly);
    setFolder("XDG_STATE_HOME", root / "home/.local/state", userOnly);
    setFolder("XDG_RUNTIME_DIR", root / "runtime", userOnly);
    fs::create_directories(root / "home/Documents");
    setenv("XDG_DOCUMENTS_DIR", (root / "home/Documents").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The URL download's reachability probe never leaves the machine: port 1
    // on loopback is closed, so the network reads as down unless a test
    // points the probe at a stand-in server.
    setenv("TARNWICK_PROBE_URL", "http://127.0.0.1:1/probe", 1);
    // The session's keyring is shared by every test; each test process (and
    // the programs it starts) keeps its secrets in an entry of its own.
    setenv("TARNWICK_KEYRING_SERVICE", ("Tarnwick-test/" + root.filename().string()).c_str(), 1);
}

const fs::path &TestEnvironment::root()
{
    return rootPath();
}

TempFolder::TempFolder() : m_path(makeTempDirectory("tarnwick-tmp")) {}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace TarnwickTest
