#include "ApplicationEnd.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace TarnwickPlatform {

namespace {

QList<QPointer<QObject>> &objects()
{
    static QList<QPointer<QObject>> list;
    return list;
}

} // namespace

void ApplicationEnd::deleteThere(QObject *object)
{
    if (objects().isEmpty()) {
        qAddPostRoutine(&ApplicationEnd::deleteAll);
    }
    objects().append(object);
}

void ApplicationEnd::deleteAll()
{
    QList<QPointer<QObject>> list = std::exchange(objects(), {});
    while (!list.isEmpty()) {
        delete list.takeLast().data();
    }
}

} // namespace TarnwickPlatform
