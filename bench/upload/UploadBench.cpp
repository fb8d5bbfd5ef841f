// Sends the separation upload form of a 1 GB file to a local sink and prints
// this program's own peak memory: the file must stream from disk.
#include "AudioUploadForm.h"
#include "HttpSink.h"
#include "NetworkClient.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 fileSize = qint64(1) << 30;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench-upload.mp3"));
    QFile file(path);
    // A sparse file: its gigabyte of zeros takes no disk space.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(fileSize)) {
        std::fprintf(stderr, "bench_upload: cannot create the 1 GB file in %s\n",
                     qPrintable(folder.path()));
        return 1;
    }
    file.close();

    TarnwickTest::HttpSink sink(TarnwickTest::HttpSink::Keep::CountOnly);
    const QuillfernKit::AudioUploadModel model(
        QUrl::fromLocalFile(path), 2, false, QStringLiteral("mp3"), 0,
        QStringLiteral("bench-upload.mp3"), QStringLiteral("org.tarnwick.bench"));
    QString error;
    QHttpMultiPart *form = QuillfernKit::AudioUploadForm::build(
        model, QuillfernKit::AudioUploadForm::BundleField::Include, &error);
    if (!form) {
        std::fprintf(stderr, "bench_upload: %s\n", qPrintable(error));
        return 1;
    }
    QNetworkRequest request(QUrl(
        QStringLiteral("http://127.0.0.1:%1/separator/v1/tarnwicks/upload/").arg(sink.port())));
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = QuillfernKit::NetworkClient::sharedAccessManager().post(request, form);
    form->setParent(reply);
    QObject::connect(reply, &QNetworkReply::finished, &app, &QCoreApplication::quit);
    app.exec();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200 || sink.bodyBytes() < fileSize) {
        std::fprintf(stderr, "bench_upload: the upload failed (%s, %lld bytes arrived)\n",
                     qPrintable(reply->errorString()), static_cast<long long>(sink.bodyBytes()));
        return 1;
    }
    std::printf("upload_1gb_peak_rss_mb = %ld\n",
                TarnwickTest::ProcessMemory::peakResidentMegabytes());
    std::printf("upload_1gb_seconds = %.2f\n", static_cast<double>(clock.elapsed()) / 1000.0);
    return 0;
}
