#include "FeedbackModel.h"

#include "JsonReader.h"

#include <QJsonArray>

#include <limits>

namespace QuillfernKit {

namespace {

bool isInt(const QJsonValue &value)
{
    const qint64 number = value.toInteger(std::numeric_limits<qint64>::min());
    return value.isDouble() && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

} // namespace

QJsonObject FeedbackModel::toJson() const
{
    QJsonArray choices;
    for (const int id : feedback_choices) {
        choices.append(id);
    }
    QJsonObject object{{QStringLiteral("feedback_choices"), choices},
                       {QStringLiteral("rating"), rating}};
    if (comment) {
        object.insert(QStringLiteral("comment"), *comment);
    }
    return object;
}

std::optional<FeedbackModel> FeedbackModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    const QJsonValue choices = reader.requiredValue(QStringLiteral("feedback_choices"));
    const qint64 rating = reader.requiredInt64(QStringLiteral("rating"));
    FeedbackModel model;
    model.comment = reader.optionalString(QStringLiteral("comment"));
    if (reader.ok() && !choices.isArray()) {
        reader.fail(QStringLiteral("member \"feedback_choices\" is not a list"));
    }
    for (const QJsonValue &choice : choices.toArray()) {
        if (reader.ok() && !isInt(choice)) {
            reader.fail(QStringLiteral("member \"feedback_choices\" holds a non-integer"));
        }
        model.feedback_choices.append(choice.toInt());
    }
    if (reader.ok() && !isInt(QJsonValue(rating))) {
        reader.fail(QStringLiteral("member \"rating\" is out of range"));
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    model.rating = static_cast<int>(rating);
    return model;
}

} // namespace QuillfernKit
