#include "WiFiArrivalListModel.h"

#include <QFile>

namespace iOS_MediaPicker {

int WiFiArrivalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_arrivals.size());
}

QVariant WiFiArrivalListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Arrival &arrival = m_arrivals.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return arrival.fileName;
    case StatusRole:
        return QVariant::fromValue(arrival.status);
    case SelectedRole:
        return arrival.selected;
    case BytesReceivedRole:
        return arrival.bytesReceived;
    default:
        return {};
    }
}

QHash<int, QByteArray> WiFiArrivalListModel::roleNames() const
{
    return {{FileNameRole, "fileName"},
            {StatusRole, "status"},
            {SelectedRole, "selected"},
            {BytesReceivedRole, "bytesReceived"}};
}

void WiFiArrivalListModel::started(quint64 id, const QString &fileName)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_arrivals.append(Arrival{id, fileName, {}, Status::Receiving, false, 0});
    endInsertRows();
    Q_EMIT countChanged();
}

void WiFiArrivalListModel::progressed(quint64 id, qint64 bytesReceived)
{
    const qsizetype row = rowOf(id);
    if (row >= 0) {
        m_arrivals[row].bytesReceived = bytesReceived;
        changed(row, {BytesReceivedRole});
    }
}

void WiFiArrivalListModel::completed(quint64 id, const QString &path)
{
    const qsizetype row = rowOf(id);
    if (row >= 0) {
        m_arrivals[row].status = Status::Complete;
        m_arrivals[row].path = path;
        changed(row, {StatusRole});
        Q_EMIT fileCompleted(path);
    }
}

void WiFiArrivalListModel::failed(quint64 id)
{
    const qsizetype row = rowOf(id);
    if (row >= 0) {
        m_arrivals[row].status = Status::Failed;
        changed(row, {StatusRole});
    }
}

bool WiFiArrivalListModel::setSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount() || m_arrivals[row].status != Status::Complete) {
        return false;
    }
    if (m_arrivals[row].selected != selected) {
        m_arrivals[row].selected = selected;
        changed(row, {SelectedRole});
        Q_EMIT selectedCountChanged();
    }
    return true;
}

void WiFiArrivalListModel::selectAllComplete()
{
    for (int row = 0; row < rowCount(); ++row) {
        setSelected(row, true);
    }
}

int WiFiArrivalListModel::selectedCount() const
{
    return static_cast<int>(std::count_if(m_arrivals.begin(), m_arrivals.end(),
                                          [](const Arrival &a) { return a.selected; }));
}

QList<QUrl> WiFiArrivalListModel::selectedFiles() const
{
    QList<QUrl> files;
    for (const Arrival &arrival : m_arrivals) {
        if (arrival.selected && arrival.status == Status::Complete) {
            files.append(QUrl::fromLocalFile(arrival.path));
        }
    }
    return files;
}

void WiFiArrivalListModel::clear(bool keepSelected)
{
    for (const Arrival &arrival : std::as_const(m_arrivals)) {
        if (arrival.status == Status::Complete && !(keepSelected && arrival.selected)) {
            QFile::remove(arrival.path);
        }
    }
    beginResetModel();
    m_arrivals.clear();
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT selectedCountChanged();
}

qsizetype WiFiArrivalListModel::rowOf(quint64 id) const
{
    for (qsizetype row = 0; row < m_arrivals.size(); ++row) {
        if (m_arrivals[row].id == id) {
            return row;
        }
    }
    return -1;
}

void WiFiArrivalListModel::changed(qsizetype row, const QList<int> &roles)
{
    const QModelIndex at = index(static_cast<int>(row));
    Q_EMIT dataChanged(at, at, roles);
}

} // namespace iOS_MediaPicker
