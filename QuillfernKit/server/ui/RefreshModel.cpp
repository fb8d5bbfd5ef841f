#include "RefreshModel.h"

namespace QuillfernKit {

RefreshModel::RefreshModel(QObject *parent) : QObject(parent) {}

void RefreshModel::setRefreshTrigger(bool value)
{
    if (value == m_refreshTrigger) {
        return;
    }
    m_refreshTrigger = value;
    Q_EMIT refreshTriggerChanged();
}

void RefreshModel::triggerRefresh()
{
    setRefreshTrigger(!m_refreshTrigger);
}

} // namespace QuillfernKit
