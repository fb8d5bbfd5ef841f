#pragma once

#include "FeedbackRecordWriter.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Tarnwick {

// The state of one showing of the rating dialog: the chosen star (0 to 4,
// or -1 before any), whether the dialog asks for feedback text, and that
// text. A tap on one of the first four stars turns it into the feedback
// form; the fifth star marks the rating given and opens the review page;
// "Submit" files the text with the star count as a feedback record and marks
// the rating given. Every exit closes the dialog; after a star was chosen it
// also hands the star count and the text to whoever showed it. Main thread.
class RatingDialogModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedRating READ selectedRating NOTIFY selectedRatingChanged)
    Q_PROPERTY(bool isFeedback READ isFeedback NOTIFY isFeedbackChanged)
    Q_PROPERTY(
        QString feedbackText READ feedbackText WRITE setFeedbackText NOTIFY feedbackTextChanged)
    Q_PROPERTY(QString appDisplayName READ appDisplayName CONSTANT)

public:
    static constexpr const char *ratingGivenKey = "RatingGiven";
    static constexpr int starCount = 5;

    // The program's writer, and the review page from the settings.
    explicit RatingDialogModel(QObject *parent = nullptr);
    RatingDialogModel(const FeedbackRecordWriter &writer, std::function<void()> openReview,
                      QObject *parent = nullptr);

    int selectedRating() const { return m_selectedRating; }
    bool isFeedback() const { return m_isFeedback; }
    QString feedbackText() const { return m_feedbackText; }
    void setFeedbackText(const QString &text);
    // The program's display name, "Tarnwick" when it has none.
    static QString appDisplayName();

    // A tap on the star at index (0 to 4).
    Q_INVOKABLE void tapStar(int index);
    // "Submit".
    Q_INVOKABLE void submitFeedback();
    // "Not Now" and "Cancel".
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void selectedRatingChanged();
    void isFeedbackChanged();
    void feedbackTextChanged();
    // The dialog is to close.
    void closed();
    // After closed(), when a star was chosen: its count (1 to 5) and the text.
    void feedbackSubmitted(int rating, const QString &text);

private:
    void openReview();
    static void markRatingGiven();

    const FeedbackRecordWriter &m_writer;
    std::function<void()> m_openReview;
    int m_selectedRating = -1;
    bool m_isFeedback = false;
    QString m_feedbackText;
};

} // namespace Tarnwick
