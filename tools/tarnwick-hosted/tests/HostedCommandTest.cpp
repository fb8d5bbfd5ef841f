#include "ProcessingServerProcess.h"
#include "TestEnvironment.h"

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

// Each command shares one settings folder of its own, as one user's runs do.
class HostedCommandTest : public testing::Test
{
protected:
    void SetUp() override { m_server.start(); }

    CommandRun hosted(const QStringList &arguments, bool withAddress = true)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(m_config.path().string()));
        environment.remove("TARNWICK_HOSTED_SERVICES_URL");
        if (withAddress) {
            environment.insert("TARNWICK_HOSTED_SERVICES_URL", m_server.baseUrl().toString());
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(TARNWICK_HOSTED_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    ProcessingServerProcess m_server;
    TarnwickTest::TempFolder m_config;
};

TEST_F(HostedCommandTest, EventSendsTheHelpersEventAndWaitsForIt)
{
    const CommandRun run = hosted({"event", "iOS_MEDIA_PICKER_CLICK", "values", "FILES"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray events = m_server.requestsTo("events");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at(0).toObject().value("status").toInt(), 200);
    EXPECT_EQ(
        QJsonDocument::fromJson(events.at(0).toObject().value("body").toString().toUtf8()).object(),
        (QJsonObject{{"name", "iOS_MEDIA_PICKER_CLICK_PROD"},
                     {"params", QJsonObject{{"values", "FILES"}}}}));
}

TEST_F(HostedCommandTest, EventFailsWhenTheServiceRefusesItOrNoneGoesOut)
{
    m_server.setFault("events", {.status = 500, .times = 1});
    EXPECT_EQ(hosted({"event", "A", "k", "v"}).exitCode, 1);

    const CommandRun noAddress = hosted({"event", "A", "k", "v"}, false);
    EXPECT_EQ(noAddress.exitCode, 1);
    EXPECT_TRUE(noAddress.err.contains("no event went out")) << noAddress.err.toStdString();
    EXPECT_EQ(m_server.requestsTo("events").size(), 1);
}

TEST_F(HostedCommandTest, ConfigFetchesAsAtLaunchOncePerHour)
{
    const CommandRun before = hosted({"config"});
    EXPECT_EQ(before.exitCode, 0);
    EXPECT_EQ(before.out, "iOS_should_show_default_rating_dialog = true\n"
                          "iOS_rating_dialog_interval = 1\n");

    m_server.setRemoteConfig(
        {{"iOS_should_show_default_rating_dialog", false}, {"iOS_rating_dialog_interval", 3}});
    const CommandRun fetched = hosted({"config", "--fetch"});
    EXPECT_EQ(fetched.exitCode, 0) << fetched.err.toStdString();
    EXPECT_EQ(fetched.out, "iOS_should_show_default_rating_dialog = false\n"
                           "iOS_rating_dialog_interval = 3\n");

    // Within the hour the fetch sends nothing and the values stay.
    m_server.setRemoteConfig({{"iOS_rating_dialog_interval", 8}});
    const CommandRun again = hosted({"config", "--fetch"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, fetched.out);
    EXPECT_EQ(m_server.requestsTo("remote-config").size(), 1);
}

TEST_F(HostedCommandTest, ConfigFetchFailsWhenTheServiceFails)
{
    m_server.setFault("remote-config", {.status = 500});
    const CommandRun run = hosted({"config", "--fetch"});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(hosted({"config", "--fetch"}, false).exitCode, 1);
}

TEST_F(HostedCommandTest, StepSendsTheHomeScreensStepEventAndWaitsForIt)
{
    struct Case
    {
        QStringList arguments;
        QJsonObject event;
    };
    const std::vector<Case> cases = {
        {{"step", "twk", "downloading_vocal", "STARTED"},
         {{"name", "TWK_PROCESS_ANALYTICS_iOS_PROD"},
          {"params", QJsonObject{{"step_name", "downloading_vocal"}, {"status", "STARTED"}}}}},
        {{"step", "twk", "uploading", "SUCCESS", "3.2", "--retry"},
         {{"name", "TWK_RETRY_PROCESS_ANALYTICS_iOS_PROD"},
          {"params", QJsonObject{{"step_name", "uploading"},
                                 {"status", "SUCCESS"},
                                 {"duration", "[1-5s]"}}}}},
        {{"step", "nr", "downloading", "FAILED", "-4"},
         {{"name", "NR_PROCESS_ANALYTICS_iOS_PROD"},
          {"params", QJsonObject{{"step_name", "downloading"},
                                 {"status", "FAILED"},
                                 {"duration", "[0-1s]"}}}}},
        {{"step", "nr", "--retry", "processing", "CANCELLED", "nan"},
         {{"name", "NR_RETRY_PROCESS_ANALYTICS_iOS_PROD"},
          {"params", QJsonObject{{"step_name", "processing"},
                                 {"status", "CANCELLED"},
                                 {"duration", "[0-1s]"}}}}},
        {{"step", "nr", "initializing", "SUCCESS", "400"},
         {{"name", "NR_PROCESS_ANALYTICS_iOS_PROD"},
          {"params", QJsonObject{{"step_name", "initializing"},
                                 {"status", "SUCCESS"},
                                 {"duration", "[300s+]"}}}}},
    };
    for (const Case &test : cases) {
        const QString description = test.arguments.join(' ');
        const int before = static_cast<int>(m_server.requestsTo("events").size());
        const CommandRun run = hosted(test.arguments);
        EXPECT_EQ(run.exitCode, 0) << description.toStdString() << run.err.toStdString();
        const QJsonArray events = m_server.requestsTo("events");
        ASSERT_EQ(events.size(), before + 1) << description.toStdString();
        const QJsonObject request = events.at(before).toObject();
        EXPECT_EQ(request.value("method").toString(), "POST");
        EXPECT_EQ(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object(),
                  test.event)
            << description.toStdString();
    }
}

TEST_F(HostedCommandTest, StepFailsWhenTheServiceRefusesItOrNoneGoesOut)
{
    m_server.setFault("events", {.status = 503, .times = 1});
    EXPECT_EQ(hosted({"step", "twk", "done", "SUCCESS"}).exitCode, 1);
    EXPECT_EQ(hosted({"step", "twk", "done", "SUCCESS"}, false).exitCode, 1);
    EXPECT_EQ(m_server.requestsTo("events").size(), 1);
}

TEST_F(HostedCommandTest, AStepKeyOfTheOtherJobIsRefused)
{
    for (const QStringList &arguments : {QStringList{"step", "nr", "downloading_vocal", "STARTED"},
                                         {"step", "twk", "downloading", "STARTED"},
                                         {"step", "twk", "X", "STARTED", "1"},
                                         {"step", "nr", "Processing", "STARTED"}}) {
        const CommandRun run = hosted(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString("\"%1\" is not a step").arg(arguments.at(2))))
            << run.err.toStdString();
    }
    EXPECT_EQ(m_server.requestsTo("events").size(), 0);
}

TEST_F(HostedCommandTest, UnknownArgumentsShowTheUsage)
{
    for (const QStringList &arguments : {QStringList{},
                                         {"event", "A"},
                                         {"config", "--now"},
                                         {"step", "twk", "done"},
                                         {"step", "both", "done", "STARTED"},
                                         {"step", "nr", "done", "DONE"},
                                         {"step", "nr", "done", "SUCCESS", "3,2"},
                                         {"step", "nr", "done", "SUCCESS", "1", "2"},
                                         {"step", "nr", "done", "SUCCESS", ""}}) {
        const CommandRun run = hosted(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("usage:"));
    }
}

} // namespace
