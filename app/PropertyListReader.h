#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class QXmlStreamReader;

namespace Tarnwick {

// Reads an XML property list: dict, array, string, integer, real, true,
// false, date and data values.
class PropertyListReader
{
public:
    // The root value, or none when the bytes are not a property list.
    static std::optional<QVariant> read(const QByteArray &bytes);
    // The root dictionary; empty when the root is anything else or the
    // bytes are not a property list.
    static QVariantMap readDictionary(const QByteArray &bytes);

private:
    static std::optional<QVariant> readValue(QXmlStreamReader &xml);
    static std::optional<QVariant> readDictionaryValue(QXmlStreamReader &xml);
    static std::optional<QVariant> readArrayValue(QXmlStreamReader &xml);
    static std::optional<QVariant> readScalar(QXmlStreamReader &xml);
};

} // namespace Tarnwick
