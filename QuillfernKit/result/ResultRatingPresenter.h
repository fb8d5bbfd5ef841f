#pragma once

#include "QuillfernManager.h"
#include "RatingFeedbackViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

namespace QuillfernKit {

// The separation result screen's side of the feedback ask sheet: owns the
// screen's rating-feedback view model (vocal), says whether a result can be
// rated (the job finished and the server gave it an id) and with which id,
// and raises and lowers the sheet. Main thread.
class ResultRatingPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QuillfernKit::QuillfernManager *manager READ manager WRITE setManager NOTIFY managerChanged)
    Q_PROPERTY(QuillfernKit::TWK_RatingFeedbackViewModel *viewModel READ viewModel CONSTANT)
    Q_PROPERTY(bool canRate READ canRate NOTIFY ratedJobChanged)
    // The rated job's id; undefined while there is none.
    Q_PROPERTY(QVariant processID READ processIDValue NOTIFY ratedJobChanged)

public:
    explicit ResultRatingPresenter(QObject *parent = nullptr);

    QuillfernManager *manager() const { return m_manager; }
    void setManager(QuillfernManager *manager);
    TWK_RatingFeedbackViewModel *viewModel() { return &m_viewModel; }
    bool canRate() const { return m_processID.has_value(); }
    std::optional<qint64> processID() const { return m_processID; }
    QVariant processIDValue() const;

    // The id of a job that can be rated: a finished one the server named.
    static std::optional<qint64> ratedJob(bool isProcessed, std::optional<qint64> processID);

    // "Rate this result": the sheet shows, when a result can be rated.
    Q_INVOKABLE void raise();
    // The sheet closed.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void managerChanged();
    void ratedJobChanged();

private:
    void refresh();
    void setRatedJob(std::optional<qint64> job);

    QPointer<QuillfernManager> m_manager;
    TWK_RatingFeedbackViewModel m_viewModel;
    std::optional<qint64> m_processID;
};

} // namespace QuillfernKit
