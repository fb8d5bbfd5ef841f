#include "NetworkClient.h"
#include "HttpSink.h"
#include "LoginResponse.h"
#include "ProcessingServerProcess.h"
#include "ProfileModel.h"
#include "StdoutCapture.h"

#include <ChildProcess.h>

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <QThread>

#include <TestEnvironment.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace QuillfernKit;
using TarnwickTest::HttpSink;
using TarnwickTest::ProcessingServerProcess;
using TarnwickTest::StdoutCapture;

template <class T> struct Outcome
{
    std::optional<NetworkResult<T>> result;
    int calls = 0;
    NetworkClient::Completion<T> completion()
    {
        return [this](NetworkResult<T> r) {
            result = std::move(r);
            ++calls;
        };
    }
    bool wait()
    {
        return QTest::qWaitFor([this] { return calls > 0; }, 10000);
    }
};

QUrl sinkUrl(const HttpSink &sink, const char *path)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(sink.port()).arg(path));
}

TEST(NetworkClientTest, GetSendsParametersInTheQueryAndTheTokenHeadersInOrder)
{
    HttpSink sink(HttpSink::Keep::Everything);
    sink.setReply(200, R"({"id":12,"full_name":"Ada"})");
    NetworkClient client;
    Outcome<ProfileModel> outcome;
    client.request<ProfileModel>(sinkUrl(sink, "/accounts/v2/user/profile/"), HttpMethod::GET,
                                 QJsonObject{{"page", 2}, {"q", "a b+c&d=é"}, {"on", true}},
                                 outcome.completion(), NetworkClient::tokenHeaders("tok123"));
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(outcome.result->isSuccess());
    EXPECT_EQ(outcome.result->value().id, 12);
    const QByteArray head = sink.head();
    EXPECT_TRUE(head.startsWith(
        "GET /accounts/v2/user/profile/?on=1&page=2&q=a%20b%2Bc%26d%3D%C3%A9 HTTP/1.1\r\n"))
        << head.data();
    EXPECT_TRUE(head.contains("\r\nAuthorization: Token tok123\r\nCookie: \r\n")) << head.data();
    EXPECT_FALSE(head.toLower().contains("content-type"));
    EXPECT_TRUE(sink.body().isEmpty());
    EXPECT_EQ(outcome.calls, 1);
}

TEST(NetworkClientTest, PostSendsParametersAsAJsonBody)
{
    HttpSink sink(HttpSink::Keep::Everything);
    sink.setReply(200, R"({"key":"k"})");
    NetworkClient client;
    Outcome<LoginResponse> outcome;
    client.request<LoginResponse>(sinkUrl(sink, "/accounts/v1/login/google/"), HttpMethod::POST,
                                  QJsonObject{{"access_token", "a"}, {"id_token", "i"}},
                                  outcome.completion());
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(outcome.result->isSuccess());
    EXPECT_EQ(outcome.result->value().key, "k");
    EXPECT_TRUE(sink.head().startsWith("POST /accounts/v1/login/google/ HTTP/1.1\r\n"));
    EXPECT_TRUE(sink.head().contains("Content-Type: application/json\r\n"));
    EXPECT_FALSE(sink.head().contains("Authorization"));
    EXPECT_EQ(sink.body(), R"({"access_token":"a","id_token":"i"})");
}

TEST(NetworkClientTest, AStatusOutside2xxFailsWithoutDecodingAndIsReported)
{
    HttpSink sink(HttpSink::Keep::Everything);
    sink.setReply(401, R"({"key":"would decode"})");
    StdoutCapture out;
    NetworkClient client;
    Outcome<LoginResponse> outcome;
    client.request<LoginResponse>(sinkUrl(sink, "/accounts/v1/login/guest/"), HttpMethod::POST,
                                  std::nullopt, outcome.completion(),
                                  {{"App-End-Secret", "s3cr3t"}, {"Cookie", ""}});
    ASSERT_TRUE(outcome.wait());
    ASSERT_FALSE(outcome.result->isSuccess());
    EXPECT_EQ(outcome.result->error().kind, NetworkError::Kind::Status);
    EXPECT_EQ(outcome.result->error().httpStatus, 401);
    EXPECT_EQ(out.lines(),
              QStringList{"NetworkClient Error: Response status code was unacceptable: 401."});
    EXPECT_TRUE(sink.head().contains("\r\nApp-End-Secret: s3cr3t\r\nCookie: \r\n"));
}

TEST(NetworkClientTest, ARequestFromAnotherThreadIsSentAndCompletedOnTheMainThread)
{
    HttpSink sink(HttpSink::Keep::Everything);
    sink.setReply(200, R"({"key":"k"})");
    NetworkClient client;
    Outcome<LoginResponse> outcome;
    bool onMainThread = false;
    auto completion = outcome.completion();
    std::thread worker([&] {
        client.request<LoginResponse>(sinkUrl(sink, "/accounts/v1/login/guest/"), HttpMethod::POST,
                                      std::nullopt, [&](NetworkResult<LoginResponse> result) {
                                          onMainThread = QThread::currentThread() ==
                                                         QCoreApplication::instance()->thread();
                                          completion(std::move(result));
                                      });
    });
    worker.join();
    ASSERT_TRUE(outcome.wait());
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(outcome.result->isSuccess());
}

TEST(NetworkClientTest, FaultsEndAsFailuresAndEachRequestDeliversItsOwnResult)
{
    ProcessingServerProcess server;
    server.start();
    const QUrl profile = server.baseUrl().resolved(QUrl("/accounts/v2/user/profile/"));
    NetworkClient client;

    server.setFault("profile", {0, true, 0, false, 1});
    server.setFault("guest-login", {0, false, 0, true, 1});
    StdoutCapture out;
    Outcome<ProfileModel> malformed;
    Outcome<LoginResponse> dropped;
    client.request<ProfileModel>(profile, HttpMethod::GET, std::nullopt, malformed.completion());
    QNetworkReply *first = client.lastRequest();
    client.request<LoginResponse>(server.baseUrl().resolved(QUrl("/accounts/v1/login/guest/")),
                                  HttpMethod::POST, std::nullopt, dropped.completion());
    EXPECT_NE(client.lastRequest(), first);
    ASSERT_TRUE(malformed.wait());
    ASSERT_TRUE(dropped.wait());
    EXPECT_EQ(malformed.result->error().kind, NetworkError::Kind::Decoding);
    EXPECT_EQ(dropped.result->error().kind, NetworkError::Kind::Transport);
    EXPECT_EQ(malformed.calls + dropped.calls, 2);
    const QStringList lines = out.lines();
    ASSERT_EQ(lines.size(), 2);
    for (const QString &line : lines) {
        EXPECT_TRUE(line.startsWith("NetworkClient Error: ")) << line.toStdString();
    }
}

TEST(NetworkClientTest, ADestroyedClientDropsItsPendingCompletions)
{
    ProcessingServerProcess server;
    server.start();
    server.setFault("profile", {0, false, 300, false, 1});
    const QUrl profile = server.baseUrl().resolved(QUrl("/accounts/v2/user/profile/"));
    Outcome<ProfileModel> outcome;
    {
        NetworkClient client;
        client.request<ProfileModel>(profile, HttpMethod::GET, std::nullopt, outcome.completion());
    }
    // The server answers after the client is gone; a later round trip then
    // gives anything that answer could still reach the time to run.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray requests = server.requestsTo("profile");
            return requests.size() == 1 && requests.at(0).toObject().contains("status");
        },
        10000));
    StdoutCapture out;
    NetworkClient later;
    Outcome<ProfileModel> witness;
    later.request<ProfileModel>(profile, HttpMethod::GET, std::nullopt, witness.completion());
    ASSERT_TRUE(witness.wait());
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(server.requestsTo("profile").size(), 2);
}

TEST(NetworkClientTest, CredentialsAreNeverSentInTheClearToARemoteHost)
{
    StdoutCapture out;
    NetworkClient client;
    Outcome<QByteArray> outcome;
    client.requestData(QUrl("http://192.0.2.1/accounts/v2/user/profile/"), HttpMethod::GET,
                       std::nullopt, outcome.completion(), NetworkClient::tokenHeaders("t"));
    EXPECT_EQ(client.lastRequest(), nullptr);
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.result->error().kind, NetworkError::Kind::RefusedAddress);
    EXPECT_TRUE(out.text().isEmpty());
}

TEST(NetworkClientTest, AnUntrustedCertificateEndsTheRequestBeforeAnythingIsSent)
{
    TarnwickTest::TempFolder folder;
    const QString key = QString::fromStdString(folder.file("key.pem").string());
    const QString certificate = QString::fromStdString(folder.file("cert.pem").string());
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                              "-out", certificate, "-subj", "/CN=127.0.0.1", "-days", "1"});
    ASSERT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0);

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate::fromPath(certificate).value(0));
    QFile keyFile(key);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
    QSslServer server;
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QByteArray received;
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&server, &received] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [socket, &received] { received += socket->readAll(); });
    });

    NetworkClient client;
    Outcome<QByteArray> outcome;
    client.requestData(QUrl(QStringLiteral("https://127.0.0.1:%1/accounts/v2/user/profile/")
                                .arg(server.serverPort())),
                       HttpMethod::GET, std::nullopt, outcome.completion(),
                       NetworkClient::tokenHeaders("secret-token"));
    ASSERT_TRUE(outcome.wait());
    ASSERT_FALSE(outcome.result->isSuccess());
    EXPECT_EQ(outcome.result->error().networkError, QNetworkReply::SslHandshakeFailedError);
    QTest::qWait(100);
    EXPECT_FALSE(received.contains("secret-token"));
    EXPECT_FALSE(outcome.result->error().localizedDescription.contains("secret-token"));
}

TEST(NetworkClientTest, ErrorsMapToTheCatalogue)
{
    using C = ErrorType::Case;
    EXPECT_EQ(NetworkError::transport(QNetworkReply::HostNotFoundError, "x").toErrorType().kind(),
              C::noInternetConnection);
    EXPECT_EQ(
        NetworkError::transport(QNetworkReply::OperationCanceledError, "x").toErrorType().kind(),
        C::canceledByUser);
    EXPECT_EQ(NetworkError::transport(QNetworkReply::TimeoutError, "x").toErrorType().kind(),
              C::noResponseFromServer);
    const ErrorType status = NetworkError::status(500).toErrorType();
    EXPECT_EQ(status.kind(), C::anyError);
    EXPECT_EQ(status.errorDescription(), "Response status code was unacceptable: 500.");
}

// A network manager's HTTP thread may still deliver events while the manager
// goes; deleted after the application object, it crashed the program as it
// ended. The last made goes first.
TEST(NetworkClientTest, TheSharedNetworkManagersGoWhileTheApplicationObjectStands)
{
    const auto result = TarnwickTest::ChildProcess::run({TARNWICK_NETWORK_EXIT_RUN});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "realtime database with the application\n"
                          "remote config with the application\n"
                          "analytics with the application\n"
                          "network client with the application\n");
}

} // namespace
