#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace TarnwickTools {

// One hosted-services operation run headless with the program's settings:
//   event NAME KEY VALUE   the analytics helper's event (NAME + "_PROD")
//   step twk|nr STEP_KEY STATUS [SECONDS] [--retry]
//                          the home screen's step event of a separation (twk)
//                          or noise-reduction (nr) job
//   config [--fetch]       the rating settings as readers get them, after a
//                          fetch as at launch with --fetch
// finished() carries the exit code: 0, or 1 when a request failed or none
// went out.
class HostedCommand : public QObject
{
    Q_OBJECT

public:
    static const char *usage();

    explicit HostedCommand(QObject *parent = nullptr);

    // Starts the operation; false when the arguments name none.
    bool start(const QStringList &arguments);

Q_SIGNALS:
    void finished(int exitCode);

private:
    // Schedules the step event; false (after saying why) when the arguments
    // do not make one.
    bool startStep(const QStringList &arguments);
    // Runs the logging call, then waits for the event it sent.
    void send(const std::function<void()> &logging, const QString &sentText);
    void sendEvent(const QString &name, const QString &key, const QString &value);
    void fetchConfig();
    void printConfig();
};

} // namespace TarnwickTools
