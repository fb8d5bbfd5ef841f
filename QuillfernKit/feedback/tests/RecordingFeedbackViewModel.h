#pragma once

#include "RatingFeedbackViewModel.h"

#include <QVariantList>

// The separation screen's view model with its submissions recorded in place
// of being sent, for the sheet's tests: each is {processID (null for none),
// rating, choices, text}.
class RecordingFeedbackViewModel : public QuillfernKit::TWK_RatingFeedbackViewModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList submissions READ submissions NOTIFY submissionsChanged)

public:
    explicit RecordingFeedbackViewModel(QObject *parent = nullptr);

    QVariantList submissions() const { return m_submissions; }
    void submitFeedback(std::optional<qint64> processID) override;

Q_SIGNALS:
    void submissionsChanged();

private:
    QVariantList m_submissions;
};
