#include "FeedbackOptionListModel.h"

namespace QuillfernKit {

FeedbackOptionListModel::FeedbackOptionListModel(QObject *parent) : QAbstractListModel(parent) {}

int FeedbackOptionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_options.size());
}

QVariant FeedbackOptionListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const FeedbackOptionModel &option = m_options.at(index.row());
    switch (role) {
    case OptionIdRole:
        return option.id;
    case Qt::DisplayRole:
    case NameRole:
        return option.name;
    case IsSelectedRole:
        return option.isSelected;
    default:
        return {};
    }
}

QHash<int, QByteArray> FeedbackOptionListModel::roleNames() const
{
    return {{OptionIdRole, "optionId"}, {NameRole, "name"}, {IsSelectedRole, "isSelected"}};
}

void FeedbackOptionListModel::setOptions(const QList<FeedbackOptionModel> &options)
{
    const bool countChanges = options.size() != m_options.size();
    beginResetModel();
    m_options = options;
    endResetModel();
    if (countChanges) {
        Q_EMIT countChanged();
    }
}

QList<int> FeedbackOptionListModel::selectedIds() const
{
    QList<int> ids;
    for (const FeedbackOptionModel &option : m_options) {
        if (option.isSelected) {
            ids.append(option.id);
        }
    }
    return ids;
}

void FeedbackOptionListModel::toggle(int row)
{
    if (row < 0 || row >= m_options.size()) {
        return;
    }
    m_options[row].isSelected = !m_options[row].isSelected;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {IsSelectedRole});
}

} // namespace QuillfernKit
