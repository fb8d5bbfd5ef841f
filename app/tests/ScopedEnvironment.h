#pragma once

#include <QByteArray>

namespace TarnwickTest {

// Sets an environment variable for its lifetime, through Qt's environment
// lock so that the runner's thread may read it meanwhile.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
};

} // namespace TarnwickTest
