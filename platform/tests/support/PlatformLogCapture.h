#pragma once

#include <QString>
#include <QStringList>

namespace TarnwickPlatformTest {

// Collects the messages of the platform's log category ("tarnwick.platform")
// while it exists; other messages go on to the previous handler.
class PlatformLogCapture
{
public:
    PlatformLogCapture();
    ~PlatformLogCapture();
    PlatformLogCapture(const PlatformLogCapture &) = delete;
    PlatformLogCapture &operator=(const PlatformLogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    // The lines holding the text.
    QStringList linesWith(const QString &text) const;

private:
    QStringList m_lines;
};

} // namespace TarnwickPlatformTest
