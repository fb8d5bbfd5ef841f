#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One feedback option the user can tick.
struct FeedbackOptionModel
{
    int id = 0;
    QString name;
    bool isSelected = false;

    QJsonObject toJson() const;
    static std::optional<FeedbackOptionModel> fromJson(const QJsonValue &value,
                                                       QString *error = nullptr);

    // A whole list as compact JSON, and back (absent when any element fails).
    static QByteArray encodeList(const QList<FeedbackOptionModel> &options);
    static std::optional<QList<FeedbackOptionModel>> decodeList(const QByteArray &json);

    // The three options offered until the server has sent its own.
    static QList<FeedbackOptionModel> defaultOptions();

    friend bool operator==(const FeedbackOptionModel &, const FeedbackOptionModel &) = default;
};

} // namespace QuillfernKit
