#include "RedirectRule.h"

namespace iOS_MediaPicker {

bool RedirectRule::allows(const QUrl &from, const QUrl &to)
{
    const QString target = to.scheme().toLower();
    if (!to.isValid() || to.host().isEmpty()) {
        return false;
    }
    if (target == QLatin1String("https")) {
        return true;
    }
    return target == QLatin1String("http") && from.scheme().toLower() != QLatin1String("https");
}

} // namespace iOS_MediaPicker
