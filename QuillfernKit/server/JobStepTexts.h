#pragma once

#include <QString>

namespace QuillfernKit {

// What a job shows for the step it is in, read from the job kind's table of
// steps: the share of the progress bar the step fills, the share done before
// it, and its texts. State has kind() and a static rowOf(kind) into its table.
template <typename State> class JobStepTexts
{
public:
    struct Row
    {
        double progressRatio;
        double alreadyDone;
        const char *title;
        const char *description;
        const char *firebaseKey;
    };

    double progressRatio() const { return row().progressRatio; }
    double alreadyDone() const { return row().alreadyDone; }
    QString title() const { return QString::fromUtf8(row().title); }
    QString description() const { return QString::fromUtf8(row().description); }
    QString firebaseKey() const { return QString::fromUtf8(row().firebaseKey); }

private:
    const Row &row() const { return State::rowOf(static_cast<const State &>(*this).kind()); }
};

} // namespace QuillfernKit
