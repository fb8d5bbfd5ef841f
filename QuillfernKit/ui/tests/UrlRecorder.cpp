#include "UrlRecorder.h"

#include <QDesktopServices>

namespace TarnwickTest {

UrlRecorder::UrlRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

} // namespace TarnwickTest
