#include "PlatformLogCapture.h"
#include "ProcessingServerProcess.h"

#include <HostedServices.h>
#include <RealtimeDatabaseClient.h>

#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using TarnwickPlatform::HostedServices;
using TarnwickPlatform::RealtimeDatabaseClient;
using TarnwickPlatformTest::PlatformLogCapture;
using TarnwickTest::ProcessingServerProcess;

const QStringList recordReference = {
    "iOS_release", "feedback", "1_4_2(37)", "09-05-2026", "0F6B7C1E-2D3A-4B5C-8D9E-0A1B2C3D4E5F",
    "09:41:05"};
const QJsonObject record{{"Rating", "3"}, {"Message", "Too quiet"}};

class RealtimeDatabaseClientTest : public testing::Test
{
protected:
    void SetUp() override { QSettings().remove(HostedServices::realtimeDatabaseURLKey); }
    void TearDown() override { qunsetenv(HostedServices::realtimeDatabaseURLVariable); }

    static void pointAt(const QByteArray &address)
    {
        qputenv(HostedServices::realtimeDatabaseURLVariable, address);
    }

    // Writes the record and waits for the client's answer.
    static bool write(RealtimeDatabaseClient &client, const QStringList &reference)
    {
        std::optional<bool> written;
        client.setValue(reference, record, [&](bool ok) { written = ok; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 10000));
        return written.value_or(false);
    }
};

TEST_F(RealtimeDatabaseClientTest, PutsTheRecordAtItsNodeWithoutCredentials)
{
    ProcessingServerProcess server;
    server.start();
    pointAt(server.baseUrl().toString().toUtf8() + "/rtdb//");
    RealtimeDatabaseClient client;

    EXPECT_TRUE(write(client, recordReference));

    QJsonValue device = server.database();
    for (const QString &node : recordReference.mid(0, 5)) {
        device = device.toObject().value(node);
    }
    EXPECT_EQ(device.toObject(), (QJsonObject{{"09:41:05", record}}));
    const QJsonArray puts = server.requestsTo("database");
    ASSERT_EQ(puts.size(), 1);
    const QJsonObject put = puts.at(0).toObject();
    EXPECT_EQ(put["method"].toString(), "PUT");
    EXPECT_EQ(put["path"].toString(), "/rtdb/iOS_release/feedback/1_4_2(37)/09-05-2026/"
                                      "0F6B7C1E-2D3A-4B5C-8D9E-0A1B2C3D4E5F/09:41:05.json");
    const QJsonObject headers = put["headers"].toObject();
    EXPECT_EQ(headers["content-type"].toString(), "application/json");
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("cookie"));
    EXPECT_EQ(QJsonDocument::fromJson(put["body"].toString().toUtf8()).object(), record);
    EXPECT_EQ(client.requestsInFlight(), 0);
}

TEST_F(RealtimeDatabaseClientTest, SendsNoNodeThatWouldNotBeALevelOfItsOwn)
{
    ProcessingServerProcess server;
    server.start();
    pointAt(server.baseUrl().toString().toUtf8() + "/rtdb");
    RealtimeDatabaseClient client;

    for (const QString &node : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        QStringList reference = recordReference;
        reference[3] = node;
        EXPECT_FALSE(write(client, reference)) << node.toStdString();
    }
    EXPECT_FALSE(write(client, {}));
    EXPECT_TRUE(server.requestsTo("database").isEmpty());
}

TEST_F(RealtimeDatabaseClientTest, AFailedWriteIsToldWithoutItsAddress)
{
    ProcessingServerProcess server;
    server.start();
    server.setFault("database", {.status = 500});
    pointAt(server.baseUrl().toString().toUtf8() + "/rtdb");
    RealtimeDatabaseClient client;
    PlatformLogCapture log;

    EXPECT_FALSE(write(client, recordReference));

    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains("500"));
    EXPECT_FALSE(log.lines().first().contains("0F6B7C1E"));
    EXPECT_FALSE(log.lines().first().contains("Too quiet"));
}

struct UnusableAddress
{
    const char *address;
    const char *toldAs;
};

class UnusableDatabaseAddressTest : public RealtimeDatabaseClientTest,
                                    public testing::WithParamInterface<UnusableAddress>
{
};

TEST_P(UnusableDatabaseAddressTest, SendsNothingAndSaysSoOnce)
{
    if (*GetParam().address) {
        pointAt(GetParam().address);
    }
    PlatformLogCapture log;
    RealtimeDatabaseClient client;

    EXPECT_FALSE(write(client, recordReference));
    EXPECT_FALSE(write(client, recordReference));

    EXPECT_EQ(client.requestsInFlight(), 0);
    EXPECT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.linesWith(GetParam().toldAs).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Addresses, UnusableDatabaseAddressTest,
                         testing::Values(UnusableAddress{"", "no address configured"},
                                         UnusableAddress{"http://db.example.org/rtdb", "refused"},
                                         UnusableAddress{"ftp://127.0.0.1/rtdb", "refused"}));

TEST(RealtimeDatabaseClientURLTest, JoinsTheAddressAndEachEncodedNodeWithOneSlash)
{
    struct Case
    {
        const char *address;
        QStringList reference;
        const char *url;
    };
    const Case cases[] = {
        {"https://db.example.org", {"a", "b"}, "https://db.example.org/a/b.json"},
        {"https://db.example.org/", {"a"}, "https://db.example.org/a.json"},
        {"https://db.example.org/base//", {"a"}, "https://db.example.org/base/a.json"},
        {"http://127.0.0.1:9/rtdb",
         {"a b", "50%", "x?y#z"},
         "http://127.0.0.1:9/rtdb/a%20b/50%25/x%3Fy%23z.json"},
        {"https://db.example.org", {"\xC3\xBC"}, "https://db.example.org/%C3%BC.json"},
        {"https://user:pw@db.example.org/r?auth=KEY#top", {"a"}, "https://db.example.org/r/a.json"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RealtimeDatabaseClient::valueURL(QUrl(c.address), c.reference)
                      .toString(QUrl::FullyEncoded),
                  QString::fromLatin1(c.url))
            << c.address;
    }
}

} // namespace
