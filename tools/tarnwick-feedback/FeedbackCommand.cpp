#include "FeedbackCommand.h"

#include "FeedbackNodeKind.h"
#include "FeedbackRecordWriter.h"

#include <QTimer>

#include <cstdio>
#include <limits>
#include <optional>

namespace TarnwickTools {

namespace {

using QuillfernKit::FeedbackOptionModel;
using QuillfernKit::ServerAnalyticsEvent;

const QList<QCommandLineOption> &allOptions()
{
    static const QList<QCommandLineOption> options{
        QCommandLineOption(QStringLiteral("fetch")),
        QCommandLineOption(QStringLiteral("job"), QString(), QStringLiteral("ID")),
        QCommandLineOption(QStringLiteral("rating"), QString(), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("choice"), QString(), QStringLiteral("ID")),
        QCommandLineOption(QStringLiteral("comment"), QString(), QStringLiteral("TEXT")),
        QCommandLineOption(QStringLiteral("kind"), QString(), QStringLiteral("K")),
        QCommandLineOption(QStringLiteral("message"), QString(), QStringLiteral("TEXT"))};
    return options;
}

// Whether only these options were given, each at most once but the repeatable.
bool givenOnly(const QCommandLineParser &parser, const QStringList &allowed,
               const QString &repeatable = {})
{
    for (const QString &name : parser.optionNames()) {
        if (!allowed.contains(name) ||
            (name != repeatable && parser.optionNames().count(name) > 1)) {
            return false;
        }
    }
    return parser.positionalArguments().isEmpty();
}

std::optional<qint64> number(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= low && value <= high ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> jobOf(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("job"))
               ? number(parser.value(QStringLiteral("job")), 0, std::numeric_limits<qint64>::max())
               : std::nullopt;
}

// The record kind its branch name names: "feedback", "feature_request" or "bug_report".
std::optional<Tarnwick::FeedbackNodeKind> recordKind(const QString &name)
{
    using Tarnwick::FeedbackNodeKind;
    for (const FeedbackNodeKind kind :
         {FeedbackNodeKind::feedback, FeedbackNodeKind::featureRequest,
          FeedbackNodeKind::bugReport}) {
        if (Tarnwick::feedbackNodeReference(kind).constLast() == name) {
            return kind;
        }
    }
    return std::nullopt;
}

void printOptions(const QList<FeedbackOptionModel> &options)
{
    for (const FeedbackOptionModel &option : options) {
        std::printf("%d\t%s\n", option.id, option.name.toUtf8().constData());
    }
    std::fflush(stdout);
}

} // namespace

const QList<FeedbackCommand::Subcommand> &FeedbackCommand::subcommands()
{
    static const QList<Subcommand> list{
        {QStringLiteral("options"), QStringLiteral("options [--fetch]"), &FeedbackCommand::options},
        {QStringLiteral("send"),
         QStringLiteral("send --job ID --rating N [--choice ID]... [--comment TEXT]"),
         &FeedbackCommand::send},
        {QStringLiteral("played"), QStringLiteral("played --job ID"), &FeedbackCommand::played},
        {QStringLiteral("record"),
         QStringLiteral("record --kind feedback|feature_request|bug_report --rating N --message "
                        "TEXT"),
         &FeedbackCommand::record},
    };
    return list;
}

QString FeedbackCommand::usage()
{
    QStringList lines;
    for (const Subcommand &subcommand : subcommands()) {
        lines.append(QStringLiteral("usage: tarnwick-feedback [--server URL] ") + subcommand.usage);
    }
    return lines.join(QLatin1Char('\n'));
}

FeedbackCommand::FeedbackCommand(QObject *parent) : QObject(parent) {}

bool FeedbackCommand::start(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        return false;
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(allOptions());
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("tarnwick-feedback")} + arguments.mid(1))) {
        return false;
    }
    for (const Subcommand &subcommand : subcommands()) {
        if (subcommand.name == arguments.first()) {
            return subcommand.start(*this, parser);
        }
    }
    return false;
}

bool FeedbackCommand::options(const QCommandLineParser &parser)
{
    if (!givenOnly(parser, {QStringLiteral("fetch")})) {
        return false;
    }
    if (!parser.isSet(QStringLiteral("fetch"))) {
        printOptions(m_feedback.getFeedbackOptionsList());
        QTimer::singleShot(0, this, [this] { Q_EMIT finished(0); });
        return true;
    }
    m_feedback.fetchOptionList([this](bool ok) {
        if (ok) {
            printOptions(m_feedback.getFeedbackOptionsList());
        }
        finish(ok, QStringLiteral("the option list could not be fetched"));
    });
    return true;
}

bool FeedbackCommand::send(const QCommandLineParser &parser)
{
    const QStringList allowed{QStringLiteral("job"), QStringLiteral("rating"),
                              QStringLiteral("choice"), QStringLiteral("comment")};
    const auto job = jobOf(parser);
    const auto rating = parser.isSet(QStringLiteral("rating"))
                            ? number(parser.value(QStringLiteral("rating")), 0, 5)
                            : std::nullopt;
    QList<int> choices;
    for (const QString &text : parser.values(QStringLiteral("choice"))) {
        const auto choice =
            number(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!choice) {
            return false;
        }
        choices.append(static_cast<int>(*choice));
    }
    if (!givenOnly(parser, allowed, QStringLiteral("choice")) || !job || !rating) {
        return false;
    }
    const std::optional<QString> comment =
        parser.isSet(QStringLiteral("comment"))
            ? std::optional<QString>(parser.value(QStringLiteral("comment")))
            : std::nullopt;
    m_feedback.sendFeedbackToServer(
        *job, choices, static_cast<int>(*rating), comment,
        [this](bool ok) { finish(ok, QStringLiteral("the feedback was not sent")); });
    return true;
}

bool FeedbackCommand::played(const QCommandLineParser &parser)
{
    const auto job = jobOf(parser);
    if (!givenOnly(parser, {QStringLiteral("job")}) || !job) {
        return false;
    }
    m_analytics.sendAnalytics(
        ServerAnalyticsEvent::isPlayedAfterDenoise(true), *job,
        [this](bool ok) { finish(ok, QStringLiteral("the usage record was not sent")); });
    return true;
}

bool FeedbackCommand::record(const QCommandLineParser &parser)
{
    const QStringList allowed{QStringLiteral("kind"), QStringLiteral("rating"),
                              QStringLiteral("message")};
    const auto kind = recordKind(parser.value(QStringLiteral("kind")));
    const auto rating = parser.isSet(QStringLiteral("rating"))
                            ? number(parser.value(QStringLiteral("rating")), 0, 5)
                            : std::nullopt;
    if (!givenOnly(parser, allowed) || !kind || !rating ||
        !parser.isSet(QStringLiteral("message"))) {
        return false;
    }
    const QJsonObject entry = Tarnwick::FeedbackRecordWriter::makeRecord(
        parser.value(QStringLiteral("message")), static_cast<int>(*rating));
    Tarnwick::FeedbackRecordWriter::shared().save(entry, *kind, [this](bool ok) {
        finish(ok, QStringLiteral("the feedback record was not written"));
    });
    return true;
}

void FeedbackCommand::finish(bool ok, const QString &failure)
{
    if (!ok) {
        std::fprintf(stderr, "tarnwick-feedback: %s\n", failure.toUtf8().constData());
    }
    // Reported from the event loop, also when the manager answered at once.
    QTimer::singleShot(0, this, [this, ok] { Q_EMIT finished(ok ? 0 : 1); });
}

} // namespace TarnwickTools
