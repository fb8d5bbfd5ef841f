#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace QuillfernKit {

// The look shared by every alert: the tint of the buttons inside it.
class AlertAppearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor NOTIFY tintColorChanged)

public:
    static AlertAppearance *instance();
    static AlertAppearance *create(QQmlEngine *, QJSEngine *);

    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);

Q_SIGNALS:
    void tintColorChanged();

private:
    AlertAppearance() = default;
    QColor m_tintColor;
};

} // namespace QuillfernKit
