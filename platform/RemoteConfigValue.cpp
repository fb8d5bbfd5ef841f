#include "RemoteConfigValue.h"

#include <QLocale>
#include <QStringList>

namespace TarnwickPlatform {

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

bool RemoteConfigValue::boolValue() const
{
    if (m_value.typeId() == QMetaType::Bool) {
        return m_value.toBool();
    }
    if (isNumber(m_value)) {
        return m_value.toDouble() != 0;
    }
    if (m_value.typeId() == QMetaType::QString) {
        static const QStringList yes{"true", "yes", "on", "y", "1"};
        return yes.contains(m_value.toString().trimmed().toLower());
    }
    return false;
}

double RemoteConfigValue::numberValue() const
{
    if (m_value.typeId() == QMetaType::Bool) {
        return m_value.toBool() ? 1 : 0;
    }
    if (isNumber(m_value)) {
        return m_value.toDouble();
    }
    if (m_value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = QLocale::c().toDouble(m_value.toString().trimmed(), &ok);
        return ok ? number : 0;
    }
    return 0;
}

} // namespace TarnwickPlatform
