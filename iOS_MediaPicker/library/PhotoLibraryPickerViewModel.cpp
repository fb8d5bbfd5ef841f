#include "PhotoLibraryPickerViewModel.h"

#include "PhotoPickCoordinator.h"

namespace iOS_MediaPicker {

PhotoLibraryPickerViewModel::PhotoLibraryPickerViewModel(QObject *parent)
    : LibraryPickerViewModel(
          std::make_unique<PhotoPickCoordinator>(),
          ConfigurationModel::createPhImagePicker({MediaFormat::video}, SelectionLimit::one),
          PhotoLibraryListModel::libraryFolders(), &PhotoLibraryListModel::kindsFor, parent)
{
}

} // namespace iOS_MediaPicker
