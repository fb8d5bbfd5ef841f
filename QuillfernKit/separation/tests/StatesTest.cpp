#include "ProcessMode.h"
#include "ProcessState.h"
#include "QuillfernProcessState.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace QuillfernKit;
using QCase = QuillfernProcessState::Case;

namespace {

struct StateRow
{
    QuillfernProcessState state;
    double ratio;
    double done;
    const char *title;
    const char *identifier;
    const char *key;
    const char *description;
};

} // namespace

TEST(SeparationStates, EveryCaseAnswersItsTexts)
{
    const QString f = QStringLiteral("/in.wav");
    const QUrl u(QStringLiteral("https://example.org/v.mp3"));
    const std::vector<StateRow> rows = {
        {QuillfernProcessState::INITIALIZING(f, ProcessMode::AUDIO), 0, 0, "Initializing",
         "INITIALIZING", "initializing", "Fetching the file information, please wait..."},
        {QuillfernProcessState::FETCHING_INFO(f), 5, 0, "Fetching Info", "FETCHING_INFO",
         "fetching_info", "Fetching the file information, please wait..."},
        {QuillfernProcessState::CONVERTING(f, f, f), 10, 5, "Converting", "CONVERTING",
         "converting", "Converting the file, please wait..."},
        {QuillfernProcessState::SPLITTING(f, f, f), 10, 5, "Splitting", "SPLITTING", "splitting",
         "Splitting the audio file from the video, please wait..."},
        {QuillfernProcessState::UPLOADING(f, f, f), 20, 15, "Preparing", "UPLOADING", "uploading",
         "Preparing the audio file, please wait..."},
        {QuillfernProcessState::PROCESSING(7, f, f), 35, 35, "Analyzing", "PROCESSING",
         "processing", "Analyzing the audio file, please wait..."},
        {QuillfernProcessState::DOWNLOADING_VOCAL(u, u, f, f), 15, 70, "Processing Vocal",
         "DOWNLOADING_VOCAL", "downloading_vocal",
         "Processing the Vocal audio file, please wait..."},
        {QuillfernProcessState::DOWNLOADING_MUSIC(u, f, f, f), 15, 85, "Processing Music",
         "DOWNLOADING_MUSIC", "downloading_music",
         "Processing the Music audio file, please wait..."},
        {QuillfernProcessState::FAILED(ErrorType(ErrorType::Case::lowStorage)), 0, 0, "Failed",
         "FAILED", "failed", "Error, the process failed!"},
        {QuillfernProcessState(QCase::NONE), 0, 0, "None", "NONE", "none", "None"},
        {QuillfernProcessState(QCase::DONE), 0, 100, "Done", "DONE", "done",
         "The process is done."},
        {QuillfernProcessState(QCase::CANCELED), 0, 0, "Canceled", "CANCELED", "canceled",
         "Oops! Operation canceled by user."},
    };
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StateRow &row = rows[i];
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(static_cast<std::size_t>(row.state.kind()), i);
        EXPECT_EQ(row.state.progressRatio(), row.ratio);
        EXPECT_EQ(row.state.alreadyDone(), row.done);
        EXPECT_EQ(row.state.title(), QString::fromUtf8(row.title));
        EXPECT_EQ(row.state.caseIdentifier(), QString::fromUtf8(row.identifier));
        EXPECT_EQ(row.state.firebaseKey(), QString::fromUtf8(row.key));
        EXPECT_EQ(row.state.description(), QString::fromUtf8(row.description));
        EXPECT_EQ(row.state.isWorkingStep(), i <= 7);
    }
}

TEST(SeparationStates, BothRoadsAddUpToOneHundred)
{
    const QString f = QStringLiteral("/in");
    for (const QuillfernProcessState &prepare :
         {QuillfernProcessState::CONVERTING(f, f, f), QuillfernProcessState::SPLITTING(f, f, f)}) {
        const std::vector<QuillfernProcessState> road = {
            QuillfernProcessState::FETCHING_INFO(f),
            prepare,
            QuillfernProcessState::UPLOADING(f, f, f),
            QuillfernProcessState::PROCESSING(1, f, f),
            QuillfernProcessState::DOWNLOADING_VOCAL({}, {}, f, f),
            QuillfernProcessState::DOWNLOADING_MUSIC({}, f, f, f)};
        double sum = 0;
        for (const auto &step : road) {
            EXPECT_EQ(step.alreadyDone(), sum) << step.caseIdentifier().toStdString();
            sum += step.progressRatio();
        }
        EXPECT_EQ(sum, 100.0);
        EXPECT_EQ(QuillfernProcessState(QCase::DONE).alreadyDone(), sum);
    }
}

TEST(SeparationStates, EqualityComparesCasesOnly)
{
    const QString a = QStringLiteral("/a");
    const QString b = QStringLiteral("/b");
    EXPECT_EQ(QuillfernProcessState::PROCESSING(1, a, a),
              QuillfernProcessState::PROCESSING(2, b, b));
    EXPECT_EQ(QuillfernProcessState::FAILED(ErrorType(ErrorType::Case::lowStorage)),
              QuillfernProcessState::FAILED(ErrorType::anyError(QStringLiteral("x"))));
    EXPECT_EQ(QuillfernProcessState::CONVERTING(a, a, a),
              QuillfernProcessState::CONVERTING(b, b, b));
    EXPECT_FALSE(QuillfernProcessState::CONVERTING(a, a, a) ==
                 QuillfernProcessState::SPLITTING(a, a, a));
    EXPECT_TRUE(QuillfernProcessState(QCase::CANCELED) == QCase::CANCELED);
}

TEST(NoiseStates, TableAndEqualityWithValues)
{
    struct Row
    {
        ProcessState state;
        double ratio, done;
        const char *title, *description, *key;
    };
    const QString f = QStringLiteral("/in");
    const std::vector<Row> rows = {
        {ProcessState::INITIALIZING(f, ProcessMode::VIDEO), 0, 0, "Initializing",
         "Initializing the necessary task, please wait...", "initializing"},
        {ProcessState::FETCHING_INFO(f), 10, 0, "Fetching Info",
         "Fetching the file information, please wait...", "fetching_info"},
        {ProcessState::CONVERTING(f), 10, 10, "Converting", "Converting the file, please wait...",
         "converting"},
        {ProcessState::SPLITTING(f), 10, 10, "Splitting",
         "Separating the audio file from the video, please wait...", "splitting"},
        {ProcessState::UPLOADING(f, 3), 25, 20, "Analyzing",
         "Analyzing the audio file, please wait...", "uploading"},
        {ProcessState::PROCESSING(7), 30, 45, "Processing",
         "Processing the audio file, please wait...", "processing"},
        {ProcessState::DOWNLOADING(f, 3), 25, 75, "Preparing",
         "Preparing the audio file, please wait...", "downloading"},
        {ProcessState(ProcessState::Case::NONE), 0, 0, "None", "None", "none"},
        {ProcessState(ProcessState::Case::DONE), 0, 100, "Done", "The process is done.", "done"},
        {ProcessState(ProcessState::Case::FAILED), 0, 0, "Failed", "Error, the process has failed!",
         "failed"},
        {ProcessState(ProcessState::Case::CANCELED), 0, 0, "Canceled",
         "Oops! Operation canceled by user.", "canceled"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.state.progressRatio(), row.ratio);
        EXPECT_EQ(row.state.alreadyDone(), row.done);
        EXPECT_EQ(row.state.title(), QString::fromUtf8(row.title));
        EXPECT_EQ(row.state.description(), QString::fromUtf8(row.description));
        EXPECT_EQ(row.state.firebaseKey(), QString::fromUtf8(row.key));
    }
    EXPECT_FALSE(ProcessState::UPLOADING(f, 3) == ProcessState::UPLOADING(f, 2));
    EXPECT_TRUE(ProcessState::PROCESSING(7) == ProcessState::PROCESSING(7));
    EXPECT_FALSE(ProcessState::PROCESSING(7) == ProcessState::PROCESSING(8));
    const ProcessState downloading = ProcessState::DOWNLOADING(f, 3);
    EXPECT_EQ(downloading.alreadyDone() + downloading.progressRatio() * 0.4, 85.0);
}

TEST(ProcessModeCoding, RoundTripAndRefusals)
{
    for (ProcessMode mode : {ProcessMode::AUDIO, ProcessMode::VIDEO}) {
        EXPECT_EQ(ProcessModeCoding::decode(ProcessModeCoding::encode(mode)), mode);
    }
    EXPECT_EQ(
        QJsonDocument(ProcessModeCoding::encode(ProcessMode::AUDIO)).toJson(QJsonDocument::Compact),
        QByteArray(R"({"AUDIO":{}})"));
    const auto parse = [](const char *text) {
        return QJsonDocument::fromJson(QByteArray(text)).object();
    };
    EXPECT_EQ(ProcessModeCoding::decode(parse(R"({"AUDIO":{},"other":1})")), ProcessMode::AUDIO);
    for (const char *text : {"{}", R"({"AUDIO":{},"VIDEO":{}})", R"({"audio":{}})"}) {
        QString error;
        EXPECT_FALSE(ProcessModeCoding::decode(parse(text), &error)) << text;
        EXPECT_EQ(error, QStringLiteral("Invalid number of keys found, expected one.")) << text;
    }
}
