#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUrl>

namespace iOS_MediaPicker {

// The files arriving over Wi-Fi, in the order they started. Only files whose
// transfer completed can be selected. Main thread only.
class WiFiArrivalListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)

public:
    enum class Status { Receiving, Complete, Failed };
    Q_ENUM(Status)

    enum Role { FileNameRole = Qt::UserRole + 1, StatusRole, SelectedRole, BytesReceivedRole };

    struct Arrival
    {
        quint64 id = 0;
        QString fileName;
        QString path;
        Status status = Status::Receiving;
        bool selected = false;
        qint64 bytesReceived = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void started(quint64 id, const QString &fileName);
    void progressed(quint64 id, qint64 bytesReceived);
    void completed(quint64 id, const QString &path);
    void failed(quint64 id);

    // False for a row that is not a completed file.
    Q_INVOKABLE bool setSelected(int row, bool selected);
    Q_INVOKABLE void selectAllComplete();
    int selectedCount() const;

    // The selected completed files, in arrival order.
    QList<QUrl> selectedFiles() const;
    // Empties the list, removing every completed file except, with
    // keepSelected, the selected ones.
    void clear(bool keepSelected);

Q_SIGNALS:
    void countChanged();
    void selectedCountChanged();
    void fileCompleted(const QString &path);

private:
    qsizetype rowOf(quint64 id) const;
    void changed(qsizetype row, const QList<int> &roles);

    QList<Arrival> m_arrivals;
};

} // namespace iOS_MediaPicker
