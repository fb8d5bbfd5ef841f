// Cold start: the time from the program's process start to its first frame
// after the home screen has completed, over the same for a Fusion window
// with one label. Both run alternately in one X server and one D-Bus session
// with an unlocked keyring; each run gets a fresh home folder, no
// hosted-services address and a processing server at a closed loopback port.
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using TarnwickTest::TempFolder;

constexpr int runsEach = 7;
constexpr int firstFrameDeadlineMs = 60000;
constexpr const char *inSessionFlag = "--in-session";
const QByteArray firstFrameLine = "tarnwick.startup: first frame";

// Unlocks a keyring for the session, waits for the Secret Service, then runs
// the measuring half ($0).
const char *sessionScript = R"(
echo -n tarnwick-bench | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || exit 1
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
    grep -q "boolean true" && break
  sleep 0.1
done
exec "$0" --in-session
)";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A loopback port nobody listens on once this returns.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("no free loopback port");
    }
    return server.serverPort();
}

// A first start: an empty home folder and keyring entry of its own.
QProcessEnvironment freshEnvironment(const TempFolder &folder, const QString &serverURL)
{
    const QString root = QString::fromStdString(folder.path().string());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TARNWICK_HOSTED_SERVICES_URL"));
    environment.insert(QStringLiteral("TARNWICK_SERVER_URL"), serverURL);
    environment.insert(QStringLiteral("TARNWICK_PROBE_URL"), serverURL + QStringLiteral("/probe"));
    environment.insert(QStringLiteral("TARNWICK_KEYRING_SERVICE"),
                       QStringLiteral("Tarnwick-bench/") +
                           QString::fromStdString(folder.path().filename().string()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("tarnwick.startup.info=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                       QStringLiteral("%{category}: %{message}"));
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    const std::pair<const char *, const char *> folders[] = {
        {"XDG_CONFIG_HOME", "/home/.config"}, {"XDG_DATA_HOME", "/home/.local/share"},
        {"XDG_CACHE_HOME", "/home/.cache"},   {"XDG_STATE_HOME", "/home/.local/state"},
        {"XDG_RUNTIME_DIR", "/runtime"},
    };
    for (const auto &[variable, path] : folders) {
        std::filesystem::create_directories(folder.path().string() + path);
        environment.insert(QString::fromLatin1(variable), root + QString::fromLatin1(path));
    }
    std::filesystem::permissions(folder.path() / "runtime", std::filesystem::perms::owner_all);
    return environment;
}

// Starts the program and waits for its first-frame line; stops it again.
double millisecondsToFirstFrame(const QString &program)
{
    const TempFolder folder;
    const QString serverURL = QStringLiteral("http://127.0.0.1:%1").arg(closedLoopbackPort());
    QProcess process;
    process.setProcessEnvironment(freshEnvironment(folder, serverURL));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray log;
    while (!log.contains(firstFrameLine)) {
        const qint64 left = firstFrameDeadlineMs - clock.elapsed();
        if (left <= 0 || !process.waitForReadyRead(static_cast<int>(left))) {
            throw std::runtime_error(program.toStdString() + " showed no first frame: " +
                                     process.errorString().toStdString() + "\n" +
                                     log.toStdString());
        }
        log += process.readAllStandardError();
    }
    const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return milliseconds;
}

int measure(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<double> baseline;
    std::vector<double> tarnwick;
    // One uncounted pair first, so both start with warm caches.
    for (int run = -1; run < runsEach; ++run) {
        const double baselineMs = millisecondsToFirstFrame(STARTUP_BASELINE_EXECUTABLE);
        const double tarnwickMs = millisecondsToFirstFrame(TARNWICK_EXECUTABLE);
        if (run >= 0) {
            baseline.push_back(baselineMs);
            tarnwick.push_back(tarnwickMs);
        }
    }
    std::printf("cold_start_ratio = %.3f\n", median(tarnwick) / median(baseline));
    std::printf("cold_start_ms = %.0f\n", median(tarnwick));
    std::printf("cold_start_baseline_ms = %.0f\n", median(baseline));
    std::fflush(stdout);
    return 0;
}

// Runs this program again inside the X server and the D-Bus session.
int runInSession()
{
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // The session's keyring lives in a home folder of its own.
    TarnwickTest::TestEnvironment::isolate();
    QProcess session;
    session.setProcessChannelMode(QProcess::ForwardedChannels);
    session.start(QStringLiteral("xvfb-run"),
                  {"-a", "-s", "-screen 0 1280x800x24", "dbus-run-session", "--", "sh", "-c",
                   sessionScript, QString::fromStdString(self.string())});
    if (!session.waitForFinished(-1) || session.exitStatus() != QProcess::NormalExit) {
        throw std::runtime_error("the session did not run: " + session.errorString().toStdString());
    }
    return session.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    try {
        if (argc > 1 && std::strcmp(argv[1], inSessionFlag) == 0) {
            return measure(argc, argv);
        }
        return runInSession();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench startup: %s\n", error.what());
        return 1;
    }
}
