// Downloads 1 GB from the local stand-in with tarnwick-download and with
// curl, and copies 1 GB with the pickers' copier and with cp, alternating
// runs; prints the ratios of the medians, the download command's peak
// memory and the file system the copies ran on. Needs 3 GB free.
#include "FileCopier.h"
#include "ProcessingServerProcess.h"
#include "QtWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr qint64 fileSize = qint64(1) << 30;
constexpr qint64 neededFree = qint64(3) << 30;
constexpr int runs = 3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall-clock seconds of one program run; negative when it failed.
double timed(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const bool ok = process.waitForFinished(600000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return ok ? static_cast<double>(clock.nsecsElapsed()) / 1e9 : -1;
}

long childrenPeakMegabytes()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

bool writeSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray block(4 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    for (qint64 written = 0; written < fileSize; written += block.size()) {
        if (file.write(block) != block.size()) {
            return false;
        }
    }
    return true;
}

double copierSeconds(const QString &source, const QString &destination)
{
    iOS_MediaPicker::FileCopier copier(source, destination);
    QSignalSpy finished(&copier, &iOS_MediaPicker::FileCopier::finished);
    QElapsedTimer clock;
    clock.start();
    copier.start();
    if (!finished.wait(600000) || !finished.first().at(0).toBool()) {
        return -1;
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void printSkipped()
{
    for (const char *name : {"url_download_vs_curl_ratio", "url_download_1gb_peak_rss_mb",
                             "picked_copy_vs_cp_ratio"}) {
        std::printf("%s = skipped\n", name);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || QStorageInfo(folder.path()).bytesAvailable() < neededFree) {
        printSkipped();
        return 0;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("TARNWICK_PROBE_URL"),
                       QStringLiteral("http://127.0.0.1:1/probe"));
    TarnwickTest::ProcessingServerProcess server;
    server.start();
    const QString url =
        server.baseUrl().toString() + QStringLiteral("/media/bench.bin?bytes=%1").arg(fileSize);
    const QString curlOutput = folder.filePath(QStringLiteral("curl.bin"));

    std::vector<double> ours;
    std::vector<double> curl;
    long peak = -1;
    for (int run = 0; run < runs; ++run) {
        ours.push_back(timed(QStringLiteral(TARNWICK_DOWNLOAD_EXECUTABLE), {url}, environment));
        if (run == 0) {
            peak = childrenPeakMegabytes();
        }
        curl.push_back(timed(QStringLiteral("curl"), {"-sS", "-o", curlOutput, url}, environment));
        QFile::remove(curlOutput);
    }
    QDir(folder.filePath(QStringLiteral("data"))).removeRecursively();
    if (*std::min_element(ours.begin(), ours.end()) < 0 ||
        *std::min_element(curl.begin(), curl.end()) < 0) {
        std::fprintf(stderr, "bench_media_import: a download failed\n");
        return 1;
    }

    const QString source = folder.filePath(QStringLiteral("source.bin"));
    const QString copy = folder.filePath(QStringLiteral("copy.bin"));
    if (!writeSource(source)) {
        std::fprintf(stderr, "bench_media_import: cannot write the 1 GB source\n");
        return 1;
    }
    std::vector<double> copier;
    std::vector<double> cp;
    for (int run = 0; run < runs; ++run) {
        copier.push_back(copierSeconds(source, copy));
        QFile::remove(copy);
        cp.push_back(timed(QStringLiteral("cp"), {"--reflink=never", source, copy}, environment));
        QFile::remove(copy);
    }
    if (*std::min_element(copier.begin(), copier.end()) < 0 ||
        *std::min_element(cp.begin(), cp.end()) < 0) {
        std::fprintf(stderr, "bench_media_import: a copy failed\n");
        return 1;
    }
    std::printf("url_download_vs_curl_ratio = %.3f\n", median(ours) / median(curl));
    std::printf("url_download_1gb_peak_rss_mb = %ld\n", peak);
    std::printf("picked_copy_vs_cp_ratio = %.3f\n", median(copier) / median(cp));
    std::printf("picked_copy_filesystem = %s\n",
                QStorageInfo(folder.path()).fileSystemType().constData());
    return 0;
}
