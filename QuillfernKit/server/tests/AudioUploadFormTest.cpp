#include "AudioUploadForm.h"
#include "HttpSink.h"
#include "NetworkClient.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

#include <TestEnvironment.h>

#include <gtest/gtest.h>

namespace {

using namespace QuillfernKit;
using TarnwickTest::HttpSink;

// The raw body the sink received for the form, with its boundary.
struct SentForm
{
    QByteArray boundary;
    QByteArray body;
};

SentForm send(QHttpMultiPart *form)
{
    HttpSink sink(HttpSink::Keep::Everything);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/upload/").arg(sink.port())));
    QNetworkReply *reply = NetworkClient::sharedAccessManager().post(request, form);
    form->setParent(reply);
    EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
    reply->deleteLater();
    const QRegularExpression boundary(QStringLiteral("boundary=\"?([^\"\\r\\n]+)"));
    return {boundary.match(QString::fromLatin1(sink.head())).captured(1).toLatin1(), sink.body()};
}

QByteArray textPart(const QByteArray &boundary, const char *name, const char *value)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
           value + "\r\n";
}

class AudioUploadFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(QString::fromStdString(folder.file("vocal take.mp3").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("ID3\x00\x01binary\r\n--not-a-boundary", 27));
    }
    QUrl input() const
    {
        return QUrl::fromLocalFile(QString::fromStdString(folder.file("vocal take.mp3").string()));
    }

    TarnwickTest::TempFolder folder;
};

TEST_F(AudioUploadFormTest, SeparationFormHasEveryPartInOrder)
{
    const AudioUploadModel model(input(), 2, false, "mp3", 1048576, "vocal take.mp3",
                                 "org.example");
    const SentForm sent =
        send(AudioUploadForm::build(model, AudioUploadForm::BundleField::Include));
    ASSERT_FALSE(sent.boundary.isEmpty());
    const QByteArray b = sent.boundary;
    const QByteArray expected =
        "--" + b +
        "\r\nContent-Disposition: form-data; name=\"input_audio\"; filename=\"vocal take.mp3\""
        "\r\nContent-Type: audio/mp3\r\n\r\n" +
        QByteArray("ID3\x00\x01binary\r\n--not-a-boundary", 27) + "\r\n" +
        textPart(b, "platform", "2") + textPart(b, "is_recorded", "false") +
        textPart(b, "original_file_format", "mp3") +
        textPart(b, "original_file_size", "1048576.0") +
        textPart(b, "original_file_name", "vocal take.mp3") +
        textPart(b, "bundle_id", "org.example") + "--" + b + "--\r\n";
    EXPECT_EQ(sent.body, expected);
}

TEST_F(AudioUploadFormTest, NoiseReductionFormLeavesOutTheBundleAndNeverSendsDates)
{
    const AudioUploadModel model(input(), 2, true, "wav", 0, "take.wav", "org.example");
    const SentForm sent = send(AudioUploadForm::build(model, AudioUploadForm::BundleField::Omit));
    EXPECT_FALSE(sent.body.contains("bundle_id"));
    EXPECT_FALSE(sent.body.contains("upload_started_at"));
    EXPECT_FALSE(sent.body.contains("pre_processing_time"));
    EXPECT_TRUE(sent.body.contains(textPart(sent.boundary, "is_recorded", "true")));
    EXPECT_TRUE(sent.body.contains(textPart(sent.boundary, "original_file_size", "0.0")));
    EXPECT_TRUE(sent.body.endsWith(textPart(sent.boundary, "original_file_name", "take.wav") +
                                   "--" + sent.boundary + "--\r\n"));
}

TEST_F(AudioUploadFormTest, HeaderValuesFromTheFileNameAreSanitised)
{
    const struct
    {
        const char *name;
        const char *safe;
    } names[] = {
        {"song.mp3", "song.mp3"},
        {"a\"b.mp3", "ab.mp3"},
        {"evil.mp3\"\r\nContent-Type: text/html", "evil.mp3Content-Type: text/html"},
        {"back\\slash.mp3", "backslash.mp3"},
        {"tab\there.mp3", "tabhere.mp3"},
        {"chanson é.mp3", "chanson é.mp3"},
        {"\r\n", "audio"},
    };
    for (const auto &c : names) {
        EXPECT_EQ(AudioUploadForm::safeFileName(QString::fromUtf8(c.name)), QByteArray(c.safe))
            << c.name;
    }
    const struct
    {
        const char *format;
        const char *type;
    } formats[] = {
        {"mp3", "audio/mp3"},
        {"M4A", "audio/m4a"},
        {"wav\r\nX: y", "application/octet-stream"},
        {"", "application/octet-stream"},
        {"abcdefghi", "application/octet-stream"},
        {"mp3;x", "application/octet-stream"},
    };
    for (const auto &c : formats) {
        EXPECT_EQ(AudioUploadForm::contentType(c.format), QByteArray(c.type)) << c.format;
    }

    const AudioUploadModel hostile(input(), 2, false, "mp3\r\nX-Injected: 1", 0,
                                   "x\"\r\nX-Injected: 1", "b");
    const SentForm sent =
        send(AudioUploadForm::build(hostile, AudioUploadForm::BundleField::Include));
    EXPECT_FALSE(sent.body.contains("\r\nX-Injected: 1\r\n\r\n"));
    EXPECT_TRUE(sent.body.contains(
        "filename=\"xX-Injected: 1\"\r\nContent-Type: application/octet-stream\r\n"));
}

TEST_F(AudioUploadFormTest, AMissingFileGivesNoForm)
{
    const AudioUploadModel model(QUrl::fromLocalFile("/nonexistent/a.mp3"), 2, false, "mp3", 0,
                                 "a.mp3", "b");
    QString error;
    EXPECT_EQ(AudioUploadForm::build(model, AudioUploadForm::BundleField::Include, &error),
              nullptr);
    EXPECT_TRUE(error.startsWith("Cannot read the file to upload"));
}

} // namespace
