import QtQuick
import QuillfernKit.Result
import Tarnwick

// The separation result screen for the picked file, with the home screen's
// view model as its delegate. "Back" only asks to leave; the home screen
// pops the page.
QuillfernComparisonView {
    id: page

    // The picked file's path.
    property string filePath
    // The home screen's view model: the way home and the profile.
    property HomeScreenViewModel homeViewModel

    signal backRequested()

    objectName: "separationResultPage"
    factory: screenLoader.factory
    onDismissRequested: page.backRequested()

    SeparationScreenLoader {
        id: screenLoader

        filePath: page.filePath
        delegate: page.homeViewModel
    }
}
