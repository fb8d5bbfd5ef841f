#include "SettingsUrlRecorder.h"

#include <QDesktopServices>

namespace TarnwickTest {

SettingsUrlRecorder::SettingsUrlRecorder(const QString &scheme) : m_scheme(scheme)
{
    QDesktopServices::setUrlHandler(m_scheme, this, "open");
}

SettingsUrlRecorder::~SettingsUrlRecorder()
{
    QDesktopServices::unsetUrlHandler(m_scheme);
}

} // namespace TarnwickTest
