#include "PhotoLibraryPickerViewModel.h"

namespace iOS_MediaPicker {

PhotoLibraryPickerViewModel::PhotoLibraryPickerViewModel(QObject *parent)
    : QObject(parent), m_configuration(ConfigurationModel::createPhImagePicker({MediaFormat::video},
                                                                               SelectionLimit::one))
{
    connect(&m_coordinator, &PhotoPickCoordinator::alertShownChanged, this,
            &PhotoLibraryPickerViewModel::alertShownChanged);
    connect(&m_coordinator, &PhotoPickCoordinator::pickedItems, this,
            &PhotoLibraryPickerViewModel::handBack);
    m_model.setKinds(PhotoLibraryListModel::kindsFor(m_configuration.mediaTypes()));
}

void PhotoLibraryPickerViewModel::setConfiguration(const QVariant &configuration)
{
    // ConfigurationModel has no default value, so it is read in place.
    setConfiguration(
        configuration.metaType() == QMetaType::fromType<ConfigurationModel>()
            ? *static_cast<const ConfigurationModel *>(configuration.constData())
            : ConfigurationModel::createPhImagePicker({MediaFormat::video}, SelectionLimit::one));
}

void PhotoLibraryPickerViewModel::setConfiguration(const ConfigurationModel &configuration)
{
    m_configuration = configuration;
    m_model.setKinds(PhotoLibraryListModel::kindsFor(m_configuration.mediaTypes()));
    m_model.clearSelection();
    Q_EMIT configurationChanged();
}

bool PhotoLibraryPickerViewModel::multipleSelection() const
{
    return m_configuration.selectionLimit() == SelectionLimit::infinity;
}

void PhotoLibraryPickerViewModel::setFolders(const QStringList &folders)
{
    if (m_folders != folders) {
        m_folders = folders;
        Q_EMIT foldersChanged();
    }
}

void PhotoLibraryPickerViewModel::reload()
{
    m_model.setFolders(m_folders);
    m_model.reload();
}

void PhotoLibraryPickerViewModel::tap(int row)
{
    if (row < 0 || row >= m_model.count()) {
        return;
    }
    if (multipleSelection()) {
        m_model.setSelected(row, !m_model.isSelected(row));
    } else {
        m_coordinator.pick({m_model.entry(row).path});
    }
}

void PhotoLibraryPickerViewModel::next()
{
    if (m_model.selectedCount() > 0) {
        m_coordinator.pick(m_model.selectedPaths());
    }
}

void PhotoLibraryPickerViewModel::close()
{
    m_coordinator.cancelLoading();
    Q_EMIT closed();
}

void PhotoLibraryPickerViewModel::handBack(const MediaItems &items)
{
    QList<QUrl> urls;
    for (const PhotoPickerModel &item : items.items) {
        if (item.url) {
            urls.append(*item.url);
        }
    }
    Q_EMIT pickedItems(items);
    Q_EMIT picked(urls);
}

} // namespace iOS_MediaPicker
