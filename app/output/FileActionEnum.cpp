#include "FileActionEnum.h"

namespace Tarnwick {

std::optional<FileActionEnum::Value> FileActionEnum::fromRawValue(const QString &text)
{
    for (const Value value : allCases()) {
        if (rawValueOf(value) == text) {
            return value;
        }
    }
    return std::nullopt;
}

QString FileActionEnum::rawValueOf(Value value)
{
    switch (value) {
    case PLAY:
        return QStringLiteral("PLAY");
    case SHARE:
        return QStringLiteral("SHARE");
    case DELETE:
        return QStringLiteral("DELETE");
    }
    return {};
}

QVariantList FileActionEnum::allCasesList() const
{
    QVariantList list;
    for (const Value value : allCases()) {
        list.append(QVariant::fromValue(value));
    }
    return list;
}

QString FileActionEnum::title(Value value) const
{
    switch (value) {
    case PLAY:
        return tr("Play");
    case SHARE:
        return tr("Share");
    case DELETE:
        return tr("Delete");
    }
    return {};
}

} // namespace Tarnwick
