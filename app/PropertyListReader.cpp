#include "PropertyListReader.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantList>
#include <QXmlStreamReader>

namespace Tarnwick {

std::optional<QVariant> PropertyListReader::read(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist") ||
        !xml.readNextStartElement()) {
        return std::nullopt;
    }
    auto root = readValue(xml);
    // Nothing but the end of the document may follow the root value.
    if (!root || xml.readNextStartElement() || xml.hasError()) {
        return std::nullopt;
    }
    return root;
}

QVariantMap PropertyListReader::readDictionary(const QByteArray &bytes)
{
    const auto root = read(bytes);
    if (!root || root->typeId() != QMetaType::QVariantMap) {
        return {};
    }
    return root->toMap();
}

// Called at a value's start element; returns after its end element.
std::optional<QVariant> PropertyListReader::readValue(QXmlStreamReader &xml)
{
    if (xml.name() == QLatin1String("dict")) {
        return readDictionaryValue(xml);
    }
    if (xml.name() == QLatin1String("array")) {
        return readArrayValue(xml);
    }
    return readScalar(xml);
}

std::optional<QVariant> PropertyListReader::readDictionaryValue(QXmlStreamReader &xml)
{
    QVariantMap dictionary;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("key")) {
            return std::nullopt;
        }
        const QString key = xml.readElementText();
        if (xml.hasError() || !xml.readNextStartElement()) {
            return std::nullopt;
        }
        auto value = readValue(xml);
        if (!value) {
            return std::nullopt;
        }
        dictionary.insert(key, *value);
    }
    if (xml.hasError()) {
        return std::nullopt;
    }
    return dictionary;
}

std::optional<QVariant> PropertyListReader::readArrayValue(QXmlStreamReader &xml)
{
    QVariantList list;
    while (xml.readNextStartElement()) {
        auto value = readValue(xml);
        if (!value) {
            return std::nullopt;
        }
        list.append(*value);
    }
    if (xml.hasError()) {
        return std::nullopt;
    }
    return list;
}

std::optional<QVariant> PropertyListReader::readScalar(QXmlStreamReader &xml)
{
    const QString kind = xml.name().toString();
    const QString text = xml.readElementText().trimmed();
    if (xml.hasError()) {
        return std::nullopt;
    }
    bool ok = true;
    QVariant value;
    if (kind == QLatin1String("string")) {
        value = text;
    } else if (kind == QLatin1String("true") || kind == QLatin1String("false")) {
        ok = text.isEmpty();
        value = kind == QLatin1String("true");
    } else if (kind == QLatin1String("integer")) {
        value = text.toLongLong(&ok);
    } else if (kind == QLatin1String("real")) {
        value = QLocale::c().toDouble(text, &ok);
    } else if (kind == QLatin1String("date")) {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
        ok = date.isValid();
        value = date;
    } else if (kind == QLatin1String("data")) {
        value = QByteArray::fromBase64(text.toLatin1());
    } else {
        ok = false;
    }
    return ok ? std::optional<QVariant>(value) : std::nullopt;
}

} // namespace Tarnwick
