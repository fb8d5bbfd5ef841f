#include "HostedCommand.h"

#include "HomeScreenViewModel.h"
#include "ProcessState.h"
#include "QuillfernProcessState.h"
#include "RemoteConfigRetriever.h"
#include "TarnwickAnalyticsHelper.h"

#include <HostedAnalytics.h>

#include <QTimer>

#include <charconv>
#include <cstdio>
#include <optional>

namespace TarnwickTools {

namespace {

using QuillfernKit::AnalyticsHelper;
using Tarnwick::RemoteConfigKey;
using Tarnwick::RemoteConfigRetriever;
using TarnwickPlatform::RemoteConfigError;
using TarnwickPlatform::RemoteConfigFetchStatus;

void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void complain(const QString &text)
{
    std::fprintf(stderr, "tarnwick-hosted: %s\n", text.toUtf8().constData());
}

// The step of the job's table whose analytics key this is.
template <typename State> std::optional<State> stepOf(const QString &key)
{
    for (int kind = 0; kind <= static_cast<int>(State::Case::CANCELED); ++kind) {
        const State state(static_cast<typename State::Case>(kind));
        if (state.firebaseKey() == key) {
            return state;
        }
    }
    return std::nullopt;
}

std::optional<AnalyticsHelper::State> statusOf(const QString &text)
{
    for (const auto status : {AnalyticsHelper::State::STARTED, AnalyticsHelper::State::SUCCESS,
                              AnalyticsHelper::State::FAILED, AnalyticsHelper::State::CANCELLED}) {
        if (AnalyticsHelper::text(status) == text) {
            return status;
        }
    }
    return std::nullopt;
}

// A number of seconds as written, whatever the locale ("nan" and "inf" too).
std::optional<double> secondsOf(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    double seconds = 0;
    const auto [end, error] = std::from_chars(bytes.cbegin(), bytes.cend(), seconds);
    if (error != std::errc() || end != bytes.cend() || bytes.isEmpty()) {
        return std::nullopt;
    }
    return seconds;
}

// The home screen's report of the job's step with this key; none when the
// job has no such step.
using StepReport = std::function<void(Tarnwick::HomeScreenViewModel &)>;

StepReport separationReport(const QString &key, AnalyticsHelper::State status,
                            std::optional<double> seconds, bool retry)
{
    const auto step = stepOf<QuillfernKit::QuillfernProcessState>(key);
    if (!step) {
        return {};
    }
    return [=](Tarnwick::HomeScreenViewModel &viewModel) {
        viewModel.logTWKProcessAnalytics(*step, status, seconds, retry);
    };
}

StepReport denoiseReport(const QString &key, AnalyticsHelper::State status,
                         std::optional<double> seconds, bool retry)
{
    const auto step = stepOf<QuillfernKit::ProcessState>(key);
    if (!step) {
        return {};
    }
    return [=](Tarnwick::HomeScreenViewModel &viewModel) {
        viewModel.logDenoiseStep(*step, status, seconds, retry);
    };
}

} // namespace

const char *HostedCommand::usage()
{
    return "usage: tarnwick-hosted event NAME KEY VALUE\n"
           "       tarnwick-hosted step twk|nr STEP_KEY STATUS [SECONDS] [--retry]\n"
           "       tarnwick-hosted config [--fetch]\n";
}

HostedCommand::HostedCommand(QObject *parent) : QObject(parent) {}

bool HostedCommand::start(const QStringList &arguments)
{
    const QString operation = arguments.value(0);
    if (operation == QLatin1String("event") && arguments.size() == 4) {
        QTimer::singleShot(0, this, [this, arguments] {
            sendEvent(arguments.at(1), arguments.at(2), arguments.at(3));
        });
        return true;
    }
    if (operation == QLatin1String("step")) {
        return startStep(arguments.mid(1));
    }
    const bool fetch = arguments.size() == 2 && arguments.at(1) == QLatin1String("--fetch");
    if (operation == QLatin1String("config") && (arguments.size() == 1 || fetch)) {
        QTimer::singleShot(0, this, [this, fetch] {
            if (fetch) {
                fetchConfig();
            } else {
                printConfig();
                Q_EMIT finished(0);
            }
        });
        return true;
    }
    return false;
}

bool HostedCommand::startStep(const QStringList &arguments)
{
    QStringList values = arguments;
    const bool retry = values.removeOne(QStringLiteral("--retry"));
    const QString job = values.value(0);
    const bool separation = job == QLatin1String("twk");
    if (values.size() < 3 || values.size() > 4 || (!separation && job != QLatin1String("nr")) ||
        !statusOf(values.at(2)) || (values.size() == 4 && !secondsOf(values.at(3)))) {
        return false;
    }
    const QString &key = values.at(1);
    const AnalyticsHelper::State status = *statusOf(values.at(2));
    const std::optional<double> seconds =
        values.size() == 4 ? secondsOf(values.at(3)) : std::nullopt;
    const StepReport report = separation ? separationReport(key, status, seconds, retry)
                                         : denoiseReport(key, status, seconds, retry);
    if (!report) {
        complain(QStringLiteral("\"%1\" is not a step of the %2 job.").arg(key, job));
        return false;
    }
    QTimer::singleShot(0, this, [this, report] {
        send(
            [&report] {
                Tarnwick::HomeScreenViewModel viewModel;
                report(viewModel);
            },
            QStringLiteral("Sent the step event."));
    });
    return true;
}

void HostedCommand::sendEvent(const QString &name, const QString &key, const QString &value)
{
    send([&] { Tarnwick::AnalyticsHelper::logEvent(name, key, value); },
         QStringLiteral("Sent %1_PROD.").arg(name));
}

void HostedCommand::send(const std::function<void()> &logging, const QString &sentText)
{
    auto &analytics = TarnwickPlatform::HostedAnalytics::shared();
    logging();
    if (analytics.requestsInFlight() == 0) {
        complain(QStringLiteral("no event went out (no hosted-services address configured?)"));
        Q_EMIT finished(1);
        return;
    }
    connect(&analytics, &TarnwickPlatform::HostedAnalytics::requestFinished, this,
            [this, sentText](bool succeeded) {
                if (succeeded) {
                    say(sentText);
                } else {
                    complain(QStringLiteral("the service did not take the event."));
                }
                Q_EMIT finished(succeeded ? 0 : 1);
            });
}

void HostedCommand::fetchConfig()
{
    RemoteConfigRetriever &retriever = RemoteConfigRetriever::shared();
    retriever.remoteConfig().fetch(
        [this](RemoteConfigFetchStatus status, const std::optional<RemoteConfigError> &error) {
            if (status != RemoteConfigFetchStatus::Success) {
                complain(QStringLiteral("the fetch failed: %1")
                             .arg(error ? error->message : QStringLiteral("unknown error")));
                Q_EMIT finished(1);
                return;
            }
            RemoteConfigRetriever::shared().remoteConfig().activate(
                [this](bool, const std::optional<RemoteConfigError> &) {
                    printConfig();
                    Q_EMIT finished(0);
                });
        });
}

void HostedCommand::printConfig()
{
    const Tarnwick::RatingDialogConfig config =
        RemoteConfigRetriever::shared().ratingDialogConfig();
    say(QStringLiteral("%1 = %2").arg(
        RemoteConfigRetriever::keyText(RemoteConfigKey::ShouldShowDefaultRatingDialog),
        config.shouldShow ? QStringLiteral("true") : QStringLiteral("false")));
    say(QStringLiteral("%1 = %2")
            .arg(RemoteConfigRetriever::keyText(RemoteConfigKey::RatingDialogInterval))
            .arg(config.interval));
}

} // namespace TarnwickTools
