#include "CustomMediaPickerViewModel.h"

#include "Utilities.h"

#include <QUrl>
#include <QUuid>

#include <utility>

namespace iOS_MediaPicker {

CustomMediaPickerViewModel::CustomMediaPickerViewModel(
    ConfigurationModel configuration, std::shared_ptr<MediaPickerDelegate> mediaPickerDelegate,
    QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)),
      m_mediaPickerDelegate(std::move(mediaPickerDelegate))
{
    m_model.setKinds(PhotoLibraryListModel::kindsFor(m_configuration.mediaTypes()));
}

bool CustomMediaPickerViewModel::multipleSelection() const
{
    return m_configuration.selectionLimit() == SelectionLimit::infinity;
}

void CustomMediaPickerViewModel::reload()
{
    m_model.reload();
}

void CustomMediaPickerViewModel::tap(int row)
{
    if (row < 0 || row >= m_model.count()) {
        return;
    }
    if (m_model.isSelected(row)) {
        m_model.setSelected(row, false);
        return;
    }
    const int selected = multipleSelection() ? m_model.selectedCount() : 0;
    if (m_mediaPickerDelegate && !m_mediaPickerDelegate->onClickAsset(selected)) {
        return;
    }
    if (!multipleSelection()) {
        m_model.clearSelection();
    }
    m_model.setSelected(row, true);
}

void CustomMediaPickerViewModel::confirm()
{
    MediaItems items;
    for (const QString &path : m_model.selectedPaths()) {
        const QUrl url = QUrl::fromLocalFile(path);
        items.items.append({QUuid::createUuid().toString(QUuid::WithoutBraces), std::nullopt, url,
                            std::nullopt, std::nullopt, std::nullopt,
                            Utilities::Document::mediaType(url)});
    }
    if (m_mediaPickerDelegate) {
        m_mediaPickerDelegate->getAssets(items);
    }
}

void CustomMediaPickerViewModel::close()
{
    if (m_mediaPickerDelegate) {
        m_mediaPickerDelegate->closeRequest();
    }
}

} // namespace iOS_MediaPicker
