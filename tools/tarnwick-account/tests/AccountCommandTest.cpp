#include "ProcessingServerProcess.h"

#include <FakeSignInProvider.h>
#include <GoogleSignInConfiguration.h>
#include <HeadlessBrowser.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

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

// Runs the command while a headless browser follows the sign-in address it
// prints, as a user would in the browser.
CommandRun accountInBrowser(const QUrl &server, const QString &operation,
                            const TarnwickPlatformTest::FakeSignInProvider &fake)
{
    using TarnwickPlatform::GoogleSignInConfiguration;
    const GoogleSignInConfiguration google = fake.googleConfiguration();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(GoogleSignInConfiguration::clientIdVariable, google.clientId);
    environment.insert(GoogleSignInConfiguration::clientSecretVariable, google.clientSecret);
    environment.insert(GoogleSignInConfiguration::authorizationUrlVariable,
                       google.authorizationUrl.toString());
    environment.insert(GoogleSignInConfiguration::tokenUrlVariable, google.tokenUrl.toString());
    environment.insert(GoogleSignInConfiguration::scopesVariable, google.scopes.join(' '));
    environment.insert("BROWSER", "true"); // keeps xdg-open from starting a real browser
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TARNWICK_ACCOUNT_EXECUTABLE, {"--server", server.toString(), operation});
    TarnwickPlatformTest::HeadlessBrowser browser;
    QByteArray err;
    const QRegularExpression hint("open this address: (\\S+)");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            err += process.readAllStandardError();
            const auto match = hint.match(QString::fromUtf8(err));
            if (match.hasMatch()) {
                browser.open(QUrl(match.captured(1)));
            }
            return match.hasMatch();
        },
        10000));
    // The browser needs the event loop, so no blocking wait here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000));
    err += process.readAllStandardError();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(err)};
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

    TarnwickPlatformTest::FakeSignInProvider fake;
    const CommandRun google = accountInBrowser(url, "google", fake);
    EXPECT_EQ(google.exitCode, 0) << google.err.toStdString();
    EXPECT_TRUE(google.out.contains("Signed in as ada@example.org.")) << google.out.toStdString();
    EXPECT_EQ(server.requestsTo("google-login").size(), 1);
    const CommandRun signedIn = account(url, "show");
    EXPECT_TRUE(signedIn.out.contains("sign-in info:  Google"));
    EXPECT_TRUE(signedIn.out.contains("  ID token:    (set, "));
    EXPECT_FALSE(signedIn.out.contains(fake.idToken()));
    EXPECT_FALSE(signedIn.out.contains(fake.accessToken()));

    EXPECT_EQ(account(url, "signout").exitCode, 0);
    const CommandRun signedOut = account(url, "show");
    EXPECT_TRUE(signedOut.out.contains("server token:  (none)"));
    EXPECT_TRUE(signedOut.out.contains("sign-in info:  (none"));
    EXPECT_NE(account(url, "apple").exitCode, 0);
    EXPECT_EQ(account(url, "nonsense").exitCode, 2);
}

} // namespace
