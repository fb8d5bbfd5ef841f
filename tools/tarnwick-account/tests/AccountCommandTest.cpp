#include "ProcessingServerProcess.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using TarnwickTest::ProcessingServerProcess;

struct CommandRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

CommandRun account(const QUrl &server, const QString &operation)
{
    QProcess process;
    process.start(TARNWICK_ACCOUNT_EXECUTABLE, {"--server", server.toString(), operation});
    EXPECT_TRUE(process.waitForFinished(30000)) << operation.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// One scenario, in order: the command shares the program's keyring entry, so
// its steps must not run side by side.
TEST(AccountCommandTest, RunsEachOperationAgainstTheServer)
{
    ProcessingServerProcess server;
    server.start();
    const QUrl url = server.baseUrl();

    account(url, "signout");
    const CommandRun noToken = account(url, "profile");
    EXPECT_NE(noToken.exitCode, 0);
    EXPECT_TRUE(noToken.err.contains("no server token is stored")) << noToken.err.toStdString();
    EXPECT_NE(account(url, "delete").exitCode, 0);
    EXPECT_TRUE(server.requests().isEmpty());

    server.setFault("guest-login", {500, false, 0, false, 1});
    const CommandRun guest = account(url, "guest");
    EXPECT_EQ(guest.exitCode, 0) << guest.err.toStdString();
    EXPECT_TRUE(guest.out.contains("Attempt 5: Failed with error")) << guest.out.toStdString();
    EXPECT_TRUE(guest.out.contains("Guest account created."));
    ASSERT_EQ(server.requestsTo("guest-login").size(), 2);

    const CommandRun again = account(url, "guest");
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains("nothing sent"));
    EXPECT_EQ(server.requestsTo("guest-login").size(), 2);

    const CommandRun profile = account(url, "profile");
    EXPECT_EQ(profile.exitCode, 0) << profile.err.toStdString();
    EXPECT_TRUE(profile.out.contains("server token:  (set, 40 characters)"))
        << profile.out.toStdString();
    const QString token =
        server.requestsTo("profile").last()["headers"]["authorization"].toString().mid(6);
    ASSERT_EQ(token.size(), 40);
    const CommandRun show = account(url, "show");
    EXPECT_EQ(show.exitCode, 0);
    EXPECT_TRUE(show.out.contains("client secret: (set, 40 characters)"));
    for (const QString &secret : {token, ProcessingServerProcess::clientSecret()}) {
        EXPECT_FALSE((show.out + show.err + profile.out + guest.out).contains(secret));
    }

    server.setFault("delete-account", {500, false, 0, false, 1});
    const CommandRun refused = account(url, "delete");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.out.contains("Unable to delete account"));
    const CommandRun deleted = account(url, "delete");
    EXPECT_EQ(deleted.exitCode, 0) << deleted.out.toStdString() << deleted.err.toStdString();
    EXPECT_EQ(server.requestsTo("guest-login").size(), 3);
    const QString newToken =
        server.requestsTo("profile").last()["headers"]["authorization"].toString().mid(6);
    EXPECT_NE(newToken, token);

    EXPECT_EQ(account(url, "signout").exitCode, 0);
    EXPECT_TRUE(account(url, "show").out.contains("server token:  (none)"));
    EXPECT_NE(account(url, "apple").exitCode, 0);
    EXPECT_EQ(account(url, "nonsense").exitCode, 2);
}

} // namespace
