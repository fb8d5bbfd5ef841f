#include "ProcessingServerProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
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

CommandRun run(const char *program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CommandRun feedback(const QUrl &server, const QStringList &arguments)
{
    return run(TARNWICK_FEEDBACK_EXECUTABLE,
               QStringList{"--server", server.toString()} + arguments);
}

QJsonObject bodyOf(const QJsonObject &request)
{
    return QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
}

TEST(FeedbackCommandTest, UsageErrorsExitWithTwoAndSendNothing)
{
    ProcessingServerProcess server;
    server.start();
    for (const QStringList &arguments :
         {QStringList{}, QStringList{"rate"}, QStringList{"options", "--job", "3"},
          QStringList{"send", "--rating", "3"}, QStringList{"send", "--job", "3"},
          QStringList{"send", "--job", "x", "--rating", "3"},
          QStringList{"send", "--job", "3", "--rating", "6"},
          QStringList{"send", "--job", "3", "--rating", "3", "--choice", "two"},
          QStringList{"send", "--job", "3", "--job", "4", "--rating", "3"}, QStringList{"played"},
          QStringList{"played", "--job", "3", "extra"}, QStringList{"record"},
          QStringList{"record", "--kind", "feedback", "--rating", "3"},
          QStringList{"record", "--kind", "praise", "--rating", "3", "--message", "x"},
          QStringList{"record", "--kind", "feedback", "--rating", "9", "--message", "x"},
          QStringList{"record", "--kind", "feedback", "--message", "x"},
          QStringList{"record", "--kind", "feedback", "--rating", "3", "--message", "x", "--job",
                      "3"}}) {
        const CommandRun result = feedback(server.baseUrl(), arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("usage: tarnwick-feedback")) << result.err.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// One scenario, in order: the commands share the program's keyring entry.
TEST(FeedbackCommandTest, SendsFeedbackAndUsageForAJob)
{
    ProcessingServerProcess server;
    server.start();
    const QUrl url = server.baseUrl();

    run(TARNWICK_ACCOUNT_EXECUTABLE, {"--server", url.toString(), "signout"});
    const CommandRun noToken = feedback(url, {"played", "--job", "4"});
    EXPECT_EQ(noToken.exitCode, 1);
    EXPECT_TRUE(server.requestsTo("denoise-analytics").isEmpty());

    ASSERT_EQ(run(TARNWICK_ACCOUNT_EXECUTABLE, {"--server", url.toString(), "guest"}).exitCode, 0);
    const CommandRun sent = feedback(url, {"send", "--job", "77", "--rating", "4", "--choice", "3",
                                           "--choice", "1", "--comment", "Echo"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
    const QJsonArray posted = server.requestsTo("feedback");
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().toObject().value("path").toString(),
              "/denoiser/v1/noise-reductions/77/feedback/");
    EXPECT_EQ(bodyOf(posted.first().toObject()),
              QJsonDocument::fromJson(R"({"feedback_choices":[3,1],"rating":4,"comment":"Echo"})")
                  .object());

    EXPECT_EQ(feedback(url, {"played", "--job", "77"}).exitCode, 0);
    const QJsonArray played = server.requestsTo("denoise-analytics");
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(bodyOf(played.first().toObject()),
              QJsonDocument::fromJson(R"({"is_played_after_denoise":true})").object());

    server.setFault("feedback", {500, false, 0, false, 1});
    EXPECT_EQ(feedback(url, {"send", "--job", "77", "--rating", "1"}).exitCode, 1);

    server.setFault("feedback-choices", {503, false, 0, false, 1});
    EXPECT_EQ(feedback(url, {"options", "--fetch"}).exitCode, 1);
    const CommandRun fetched = feedback(url, {"options", "--fetch"});
    EXPECT_EQ(fetched.exitCode, 0);
    EXPECT_EQ(fetched.out, "1\tAudio is still noisy\n2\tSome portions got cut\n3\tVolume is low\n");
    EXPECT_EQ(feedback(url, {"options"}).out, fetched.out);
    run(TARNWICK_ACCOUNT_EXECUTABLE, {"--server", url.toString(), "signout"});
}

// The record goes to the database the environment names, under its kind.
TEST(FeedbackCommandTest, RecordsFeedbackInTheRealtimeDatabase)
{
    ProcessingServerProcess server;
    server.start();
    struct Case
    {
        QString address;
        int exitCode;
    };
    for (const Case &c : {Case{server.baseUrl().toString() + "/rtdb", 0},
                          Case{"http://192.0.2.1/rtdb", 1}, Case{{}, 1}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TARNWICK_REALTIME_DATABASE_URL", c.address);
        process.setProcessEnvironment(environment);
        process.start(TARNWICK_FEEDBACK_EXECUTABLE,
                      {"record", "--kind", "feature_request", "--rating", "2", "--message",
                       "Dark <b>mode</b>/please"});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.address.toStdString();
    }
    const QJsonObject kinds = server.database().value("iOS_release").toObject();
    ASSERT_EQ(kinds.keys(), QStringList{"feature_request"});
    // version / date / device / time: one record below the kind.
    QJsonValue level = kinds.value("feature_request");
    for (int depth = 0; depth < 4; ++depth) {
        ASSERT_EQ(level.toObject().size(), 1) << depth;
        level = *level.toObject().begin();
    }
    EXPECT_EQ(
        level.toObject(),
        QJsonDocument::fromJson(R"({"Rating":"2","Message":"Dark <b>mode</b>/please"})").object());
}

} // namespace
