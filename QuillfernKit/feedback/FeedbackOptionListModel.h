#pragma once

#include "FeedbackOptionModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The problem options a feedback sheet lists, each ticked or not. Rows keep
// their order; toggle() flips one in place.
class FeedbackOptionListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A rating-feedback view model holds the options.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { OptionIdRole = Qt::UserRole + 1, NameRole, IsSelectedRole };

    explicit FeedbackOptionListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<FeedbackOptionModel> &options() const { return m_options; }
    void setOptions(const QList<FeedbackOptionModel> &options);
    // The ids of the ticked options, in list order.
    QList<int> selectedIds() const;

    // Flips whether the option in that row is ticked; rows outside the list
    // change nothing.
    Q_INVOKABLE void toggle(int row);

Q_SIGNALS:
    void countChanged();

private:
    QList<FeedbackOptionModel> m_options;
};

} // namespace QuillfernKit
