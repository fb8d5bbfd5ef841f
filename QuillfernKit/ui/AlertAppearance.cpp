#include "AlertAppearance.h"

#include <QJSEngine>

namespace QuillfernKit {

AlertAppearance *AlertAppearance::instance()
{
    static AlertAppearance *appearance = new AlertAppearance;
    return appearance;
}

AlertAppearance *AlertAppearance::create(QQmlEngine *, QJSEngine *)
{
    AlertAppearance *appearance = instance();
    QJSEngine::setObjectOwnership(appearance, QJSEngine::CppOwnership);
    return appearance;
}

void AlertAppearance::setTintColor(const QColor &color)
{
    if (color == m_tintColor) {
        return;
    }
    m_tintColor = color;
    Q_EMIT tintColorChanged();
}

} // namespace QuillfernKit
