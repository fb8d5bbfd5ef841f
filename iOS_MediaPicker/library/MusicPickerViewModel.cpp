#include "MusicPickerViewModel.h"

#include "MusicPickCoordinator.h"

#include <QStandardPaths>

namespace iOS_MediaPicker {

namespace {

QSet<PhotoLibraryListModel::Kind> songs(const QList<MediaFormat> &)
{
    return {PhotoLibraryListModel::Kind::audio};
}

} // namespace

MusicPickerViewModel::MusicPickerViewModel(QObject *parent)
    : LibraryPickerViewModel(std::make_unique<MusicPickCoordinator>(),
                             ConfigurationModel::createMusicPicker(SelectionLimit::one),
                             musicFolders(), &songs, parent)
{
}

QStringList MusicPickerViewModel::musicFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::MusicLocation)};
}

} // namespace iOS_MediaPicker
