import QtQuick
import QuillfernKit.Denoise
import Tarnwick

// The noise-reduction result screen for the picked file, with the home
// screen's view model as its delegate. "Back" only asks to leave; the home
// screen pops the page.
ComparisonView {
    id: page

    // The picked file's path.
    property string filePath
    // The home screen's view model: the way home, the profile and the rating switches.
    property HomeScreenViewModel homeViewModel

    signal backRequested()

    objectName: "noiseReductionResultPage"
    factory: screenLoader.factory
    onDismissRequested: page.backRequested()

    DenoiseScreenLoader {
        id: screenLoader

        filePath: page.filePath
        delegate: page.homeViewModel
    }
}
