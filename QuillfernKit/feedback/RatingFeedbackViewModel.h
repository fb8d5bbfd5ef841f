#pragma once

#include "FeedbackManager.h"
#include "FeedbackOptionListModel.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

namespace QuillfernKit {

// The stars, ticked options and comment behind a result screen's feedback,
// kept apart for each preview mode of the screen (keyed by the mode's raw
// value), and their submission for the screen's job. Choosing a star raises
// showFeedbackAskView. The noise-reduction screen's model starts in nr_v3
// (2); TWK_RatingFeedbackViewModel, the separation screen's, in vocal (1).
class RatingFeedbackViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rating READ rating NOTIFY ratingChanged)
    Q_PROPERTY(int selectedPreviewMode READ selectedPreviewMode NOTIFY selectedPreviewModeChanged)
    Q_PROPERTY(bool showFeedbackAskView READ showFeedbackAskView WRITE setShowFeedbackAskView NOTIFY
                   showFeedbackAskViewChanged)
    Q_PROPERTY(FeedbackOptionListModel *problemOptions READ problemOptions CONSTANT)
    Q_PROPERTY(
        QString feedbackText READ feedbackText WRITE setFeedbackText NOTIFY feedbackTextChanged)
    Q_PROPERTY(int maximumRating READ maximumRating CONSTANT)

public:
    static constexpr int nrV3Mode = 2;

    explicit RatingFeedbackViewModel(QObject *parent = nullptr);
    RatingFeedbackViewModel(int selectedPreviewMode, QObject *parent);

    int rating() const { return m_rating; }
    int selectedPreviewMode() const { return m_selectedPreviewMode; }
    bool showFeedbackAskView() const { return m_showFeedbackAskView; }
    void setShowFeedbackAskView(bool show);
    FeedbackOptionListModel *problemOptions() { return &m_problemOptions; }
    QString feedbackText() const { return m_feedbackText; }
    void setFeedbackText(const QString &text);
    int maximumRating() const { return 5; }
    // The stars chosen so far, by mode.
    const QHash<int, int> &ratingMap() const { return m_ratingMap; }

    Q_INVOKABLE void updateRating(int rating);
    Q_INVOKABLE void changePreviewMode(int mode);
    // Sends the current stars, ticked option ids and comment (always given,
    // perhaps empty) for the job; nothing without a job id. Changes nothing here.
    virtual void submitFeedback(std::optional<qint64> processID);
    // submitFeedback() for QML: undefined, null, or anything but a whole
    // number of at least 0 (a screen's -1 for "no job yet") counts as no id.
    Q_INVOKABLE void submit(const QVariant &processID);

Q_SIGNALS:
    void ratingChanged();
    void selectedPreviewModeChanged();
    void showFeedbackAskViewChanged();
    void feedbackTextChanged();

private:
    void setRating(int rating);

    int m_rating = 0;
    int m_selectedPreviewMode;
    bool m_showFeedbackAskView = false;
    FeedbackOptionListModel m_problemOptions;
    QString m_feedbackText;
    QHash<int, int> m_ratingMap;
    QHash<int, QString> m_feedbackTextMap;
    QHash<int, QList<FeedbackOptionModel>> m_problemOptionsMap;
    FeedbackManager m_feedbackManager;
};

// The separation result screen's rating-feedback view model.
class TWK_RatingFeedbackViewModel : public RatingFeedbackViewModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int vocalMode = 1;

    explicit TWK_RatingFeedbackViewModel(QObject *parent = nullptr);
    TWK_RatingFeedbackViewModel(int selectedPreviewMode, QObject *parent);
};

} // namespace QuillfernKit
