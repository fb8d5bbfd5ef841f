#include "FeedbackOptionModel.h"

#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace QuillfernKit {

QJsonObject FeedbackOptionModel::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

std::optional<FeedbackOptionModel> FeedbackOptionModel::fromJson(const QJsonValue &value,
                                                                 QString *error)
{
    JsonReader reader(value);
    const qint64 id = reader.requiredInt64(QStringLiteral("id"));
    FeedbackOptionModel option;
    option.name = reader.requiredString(QStringLiteral("name"));
    if (reader.ok() &&
        (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())) {
        reader.fail(QStringLiteral("member \"id\" is out of range"));
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    option.id = static_cast<int>(id);
    return option;
}

QByteArray FeedbackOptionModel::encodeList(const QList<FeedbackOptionModel> &options)
{
    QJsonArray array;
    for (const FeedbackOptionModel &option : options) {
        array.append(option.toJson());
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<FeedbackOptionModel>> FeedbackOptionModel::decodeList(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray()) {
        return std::nullopt;
    }
    return listFromJson(document.array());
}

std::optional<QList<FeedbackOptionModel>> FeedbackOptionModel::listFromJson(const QJsonValue &value)
{
    if (!value.isArray()) {
        return std::nullopt;
    }
    QList<FeedbackOptionModel> options;
    for (const QJsonValue &element : value.toArray()) {
        const auto option = fromJson(element);
        if (!option) {
            return std::nullopt;
        }
        options.append(*option);
    }
    return options;
}

QList<FeedbackOptionModel> FeedbackOptionModel::defaultOptions()
{
    return {{1, QStringLiteral("Audio is still noisy"), false},
            {2, QStringLiteral("Some portions got cut"), false},
            {3, QStringLiteral("Volume is low"), false}};
}

} // namespace QuillfernKit
