#pragma once

#include <QString>

#include <cstdio>

namespace TarnwickTest {

// Sends this process's standard output into a temporary file while it
// lives, so a test can read the exact lines the code printed; they are
// passed on to the real standard output at the end.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Everything printed so far.
    QString text() const;
    QStringList lines() const;

private:
    std::FILE *m_file = nullptr;
    int m_savedStdout = -1;
};

} // namespace TarnwickTest
