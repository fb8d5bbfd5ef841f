#pragma once

#include "AnalyticsManager.h"
#include "FeedbackManager.h"

#include <QCommandLineParser>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace TarnwickTools {

// One feedback operation run headless with the program's own settings and
// keyring; finished() carries the process exit code (0 done, 1 failed).
// Each operation is one entry of subcommands(): its name, its usage line and
// the function that checks its arguments and starts it.
class FeedbackCommand : public QObject
{
    Q_OBJECT

public:
    struct Subcommand
    {
        QString name;
        QString usage;
        // False for arguments the operation does not take.
        std::function<bool(FeedbackCommand &, const QCommandLineParser &)> start;
    };

    static const QList<Subcommand> &subcommands();
    static QString usage();

    explicit FeedbackCommand(QObject *parent = nullptr);

    // Starts the operation named first in the arguments; false for a usage
    // error (nothing started).
    bool start(const QStringList &arguments);

Q_SIGNALS:
    void finished(int exitCode);

private:
    bool options(const QCommandLineParser &parser);
    bool send(const QCommandLineParser &parser);
    bool played(const QCommandLineParser &parser);
    // A rating and message filed in the realtime database under the kind.
    bool record(const QCommandLineParser &parser);
    // Ends with 0 when ok, else 1 after the message.
    void finish(bool ok, const QString &failure);

    QuillfernKit::FeedbackManager m_feedback;
    QuillfernKit::AnalyticsManager m_analytics;
};

} // namespace TarnwickTools
