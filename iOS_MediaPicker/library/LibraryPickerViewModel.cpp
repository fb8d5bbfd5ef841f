#include "LibraryPickerViewModel.h"

#include <utility>

namespace iOS_MediaPicker {

LibraryPickerViewModel::LibraryPickerViewModel(std::unique_ptr<LibraryPickCoordinator> coordinator,
                                               ConfigurationModel defaultConfiguration,
                                               QStringList folders, KindsRule kinds,
                                               QObject *parent)
    : QObject(parent), m_coordinator(std::move(coordinator)),
      m_defaultConfiguration(std::move(defaultConfiguration)),
      m_configuration(m_defaultConfiguration), m_folders(std::move(folders)), m_kinds(kinds)
{
    connect(m_coordinator.get(), &LibraryPickCoordinator::alertShownChanged, this,
            &LibraryPickerViewModel::alertShownChanged);
    connect(m_coordinator.get(), &LibraryPickCoordinator::pickedItems, this,
            &LibraryPickerViewModel::handBack);
    m_model.setKinds(m_kinds(m_configuration.mediaTypes()));
}

void LibraryPickerViewModel::setConfiguration(const QVariant &configuration)
{
    // ConfigurationModel has no default value, so it is read in place.
    setConfiguration(configuration.metaType() == QMetaType::fromType<ConfigurationModel>()
                         ? *static_cast<const ConfigurationModel *>(configuration.constData())
                         : m_defaultConfiguration);
}

void LibraryPickerViewModel::setConfiguration(const ConfigurationModel &configuration)
{
    m_configuration = configuration;
    m_model.setKinds(m_kinds(m_configuration.mediaTypes()));
    m_model.clearSelection();
    Q_EMIT configurationChanged();
}

bool LibraryPickerViewModel::multipleSelection() const
{
    return m_configuration.selectionLimit() == SelectionLimit::infinity;
}

void LibraryPickerViewModel::setFolders(const QStringList &folders)
{
    if (m_folders != folders) {
        m_folders = folders;
        Q_EMIT foldersChanged();
    }
}

void LibraryPickerViewModel::reload()
{
    m_model.setFolders(m_folders);
    m_model.reload();
}

void LibraryPickerViewModel::tap(int row)
{
    if (row < 0 || row >= m_model.count()) {
        return;
    }
    if (multipleSelection()) {
        m_model.setSelected(row, !m_model.isSelected(row));
    } else {
        m_coordinator->pick({m_model.entry(row).path});
    }
}

void LibraryPickerViewModel::next()
{
    if (m_model.selectedCount() > 0) {
        m_coordinator->pick(m_model.selectedPaths());
    }
}

void LibraryPickerViewModel::close()
{
    m_coordinator->cancelLoading();
    Q_EMIT closed();
}

void LibraryPickerViewModel::handBack(const MediaItems &items)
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
