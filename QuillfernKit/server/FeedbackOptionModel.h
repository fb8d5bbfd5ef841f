#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One feedback option the user can tick. Its JSON form holds "id" and
// "name" only: whether it is ticked stays on this screen, and a decoded
// option (from the server or the cache) starts unticked.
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
    // A JSON array of options (absent when it is none or any element fails).
    static std::optional<QList<FeedbackOptionModel>> listFromJson(const QJsonValue &value);

    // The three options offered until the server has sent its own.
    static QList<FeedbackOptionModel> defaultOptions();

    friend bool operator==(const FeedbackOptionModel &, const FeedbackOptionModel &) = default;
};

} // namespace QuillfernKit
