#include "WiFiUploadServer.h"
#include "UploadTestClient.h"

#include <QtWait.h>
#include <TestEnvironment.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using iOS_MediaPicker::WiFiUploadServer;
using iOS_MediaPicker::Test::HttpReply;
using iOS_MediaPicker::Test::UploadTestClient;
using TarnwickTest::TempFolder;
using TarnwickTest::waitUntil;

namespace {

class UploadServer : public testing::Test
{
protected:
    void SetUp() override { startServer(std::chrono::seconds(300)); }

    void startServer(std::chrono::milliseconds nonceLifetime)
    {
        server = std::make_unique<WiFiUploadServer>(WiFiUploadServer::Options{
            {"mp3", "MOV"}, folder(), QStringLiteral("127.0.0.1"), nonceLifetime});
        ASSERT_TRUE(server->start());
        client = std::make_unique<UploadTestClient>(port());
        pin = server->pin().toLatin1();
    }

    QString folder() const
    {
        return QDir(QString::fromStdString(temp.path().string())).filePath("in");
    }
    uint16_t port() const { return static_cast<uint16_t>(server->address().port()); }
    QStringList entries() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QByteArray auth(const QByteArray &method, const QByteArray &uri, const QByteArray &secret,
                    int nc = 1) const
    {
        return client->authorization(method, uri, secret, client->newNonce(), nc);
    }

    HttpReply uploadAs(const QByteArray &name, const QByteArray &content)
    {
        return client->send(client->upload(auth("POST", "/upload", pin), name, content));
    }

    QByteArray wrongPin() const { return pin == "0000" ? "0001" : "0000"; }

    TempFolder temp;
    std::unique_ptr<WiFiUploadServer> server;
    std::unique_ptr<UploadTestClient> client;
    QByteArray pin;
};

TEST_F(UploadServer, ListensOnTheGivenAddressWithASystemPortAndAFourDigitPin)
{
    EXPECT_EQ(server->address().toString(), QStringLiteral("http://127.0.0.1:%1/").arg(port()));
    EXPECT_GT(port(), 0);
    EXPECT_EQ(pin.size(), 4);
    EXPECT_EQ(pin.toInt() >= 0 && pin.toInt() <= 9999, true);
    EXPECT_FALSE(server->address().toString().contains(server->pin()));
    EXPECT_EQ(std::filesystem::status(folder().toStdString()).permissions(),
              std::filesystem::perms::owner_all);
}

TEST_F(UploadServer, ServesThePageOnlyWithThePin)
{
    const HttpReply refused = client->send(client->get("/"));
    EXPECT_EQ(refused.status, 401);
    EXPECT_TRUE(refused.header("WWW-Authenticate", 0).contains("algorithm=SHA-256"));
    EXPECT_TRUE(refused.header("WWW-Authenticate", 1).contains("algorithm=MD5"));
    const HttpReply page = client->send(client->get("/", auth("GET", "/", pin)));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("name=\"files\""));
    const HttpReply md5 = client->send(client->get(
        "/info", client->authorization("GET", "/info", pin, client->newNonce(), 1, "MD5")));
    EXPECT_EQ(md5.status, 200);
    EXPECT_TRUE(md5.body.contains("\"allowedTypes\":[\"mp3\",\"MOV\"]"));
}

TEST_F(UploadServer, RefusesAHostOtherThanTheBoundAddress)
{
    for (const QByteArray &host :
         {QByteArray("evil.example"), QByteArray("localhost:") + QByteArray::number(port())}) {
        EXPECT_EQ(client->send(client->get("/", auth("GET", "/", pin), host)).status, 421)
            << host.constData();
    }
}

TEST_F(UploadServer, ThreeWrongPinsLockThatAddressOutForTheSession)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_EQ(client->send(client->get("/", auth("GET", "/", wrongPin()))).status,
                  attempt < 3 ? 401 : 429);
    }
    EXPECT_EQ(client->send(client->get("/", auth("GET", "/", pin))).status, 429);
    const UploadTestClient other(port(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(other.send(other.get("/", other.authorization("GET", "/", pin, other.newNonce(), 1)))
                  .status,
              200);
}

TEST_F(UploadServer, TenWrongPinsInASessionDrawANewPin)
{
    QSignalSpy changed(server.get(), &WiFiUploadServer::pinChanged);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const UploadTestClient peer(port(), QStringLiteral("127.0.1.%1").arg(1 + attempt / 3));
        peer.send(peer.get("/", peer.authorization("GET", "/", wrongPin(), peer.newNonce(), 1)));
    }
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }, 5000));
    const QByteArray renewed = server->pin().toLatin1();
    const UploadTestClient fresh(port(), QStringLiteral("127.0.2.1"));
    EXPECT_EQ(
        fresh.send(fresh.get("/", fresh.authorization("GET", "/", renewed, fresh.newNonce(), 1)))
            .status,
        200);
    if (renewed != pin) {
        EXPECT_EQ(
            fresh.send(fresh.get("/", fresh.authorization("GET", "/", pin, fresh.newNonce(), 1)))
                .status,
            401);
    }
}

TEST_F(UploadServer, MissingOrStaleCredentialsCountNothing)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(client->send(client->get("/")).status, 401);
    }
    startServer(std::chrono::milliseconds(0));
    for (int attempt = 0; attempt < 5; ++attempt) {
        const HttpReply stale = client->send(client->get("/", auth("GET", "/", wrongPin())));
        EXPECT_EQ(stale.status, 401);
        EXPECT_TRUE(stale.header("WWW-Authenticate").contains("stale=true"));
    }
}

TEST_F(UploadServer, RefusesARepeatedNonceCount)
{
    const QByteArray nonce = client->newNonce();
    const auto withCount = [&](int nc) {
        return client->send(client->get("/", client->authorization("GET", "/", pin, nonce, nc)))
            .status;
    };
    EXPECT_EQ(withCount(2), 200);
    EXPECT_EQ(withCount(1), 200);
    EXPECT_EQ(withCount(2), 401);
    EXPECT_EQ(withCount(1), 401);
}

TEST_F(UploadServer, StoresAnUploadUnderItsSanitisedNameNeverOverwriting)
{
    QSignalSpy completed(server.get(), &WiFiUploadServer::arrivalCompleted);
    EXPECT_EQ(uploadAs("..\\../song.MP3", "first").status, 200);
    EXPECT_EQ(uploadAs("song.MP3", "second").status, 200);
    ASSERT_TRUE(waitUntil([&] { return completed.count() == 2; }, 5000));
    EXPECT_EQ(entries(), QStringList({"song (2).MP3", "song.MP3"}));
    QFile first(QDir(folder()).filePath("song.MP3"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first");
    EXPECT_EQ(completed.at(1).at(1).toString(), QDir(folder()).filePath("song (2).MP3"));
}

TEST_F(UploadServer, RefusesBeforeWritingAnything)
{
    QSignalSpy started(server.get(), &WiFiUploadServer::arrivalStarted);
    struct Case
    {
        const char *what;
        QByteArray request;
        int status;
    };
    const Case cases[] = {
        {"wrong type", client->upload(auth("POST", "/upload", pin), "tool.exe", "MZ"), 415},
        {"no extension", client->upload(auth("POST", "/upload", pin), "song", "x"), 415},
        {"not multipart",
         QByteArray("POST /upload HTTP/1.1\r\nHost: ") + client->hostHeader() +
             "\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: 1\r\n"
             "Authorization: " +
             auth("POST", "/upload", pin) + "\r\n\r\nx",
         415},
        {"no space",
         client->upload(auth("POST", "/upload", pin), "big.mp3", "",
                        "Content-Length: 999999999999999999\r\n"),
         507},
        {"no credentials, body waiting",
         client->upload({}, "a.mp3", "x", "Expect: 100-continue\r\n"), 401},
        {"wrong pin", client->upload(auth("POST", "/upload", wrongPin()), "a.mp3", "x"), 401},
    };
    for (const Case &c : cases) {
        const HttpReply reply = client->send(c.request);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_FALSE(reply.head.contains("100 Continue")) << c.what;
    }
    // Every event of a request is posted before its reply is sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(", ").toStdString();
}

TEST_F(UploadServer, ADroppedUploadLeavesNoFile)
{
    QSignalSpy failed(server.get(), &WiFiUploadServer::arrivalFailed);
    const QByteArray request =
        client->upload(auth("POST", "/upload", pin), "cut.mp3", QByteArray(200000, 'x'));
    client->sendAndDrop(request, request.size() / 2);
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }, 10000));
    EXPECT_TRUE(entries().isEmpty()) << entries().join(", ").toStdString();
}

TEST_F(UploadServer, StopClosesThePort)
{
    EXPECT_FALSE(client->portClosed());
    server->stop();
    EXPECT_TRUE(client->portClosed());
    EXPECT_FALSE(server->isRunning());
}

TEST(UploadServerStart, FailsWithoutAnAddressOfThisMachine)
{
    TempFolder temp;
    WiFiUploadServer server({{"mp3"},
                             QString::fromStdString(temp.path().string()),
                             QStringLiteral("192.0.2.1"),
                             std::chrono::seconds(300)});
    EXPECT_FALSE(server.start());
    EXPECT_FALSE(server.isRunning());
}

} // namespace
