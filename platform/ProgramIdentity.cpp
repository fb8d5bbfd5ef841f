#include "ProgramIdentity.h"

#include <QCoreApplication>

namespace TarnwickPlatform {

void ProgramIdentity::apply()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
}

} // namespace TarnwickPlatform
