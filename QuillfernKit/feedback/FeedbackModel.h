#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The feedback on one job's result as the processing server takes it: the
// ticked options' ids, the stars, and the comment when one is given.
struct FeedbackModel
{
    QList<int> feedback_choices;
    int rating = 0;
    std::optional<QString> comment;

    QJsonObject toJson() const;
    static std::optional<FeedbackModel> fromJson(const QJsonValue &value, QString *error = nullptr);

    friend bool operator==(const FeedbackModel &, const FeedbackModel &) = default;
};

} // namespace QuillfernKit
