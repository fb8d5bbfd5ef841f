#include "ScopedEnvironment.h"

#include <QtGlobal>

namespace TarnwickTest {

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value) : m_name(name)
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    qunsetenv(m_name);
}

} // namespace TarnwickTest
