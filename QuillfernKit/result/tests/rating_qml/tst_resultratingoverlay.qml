import QtQuick
import QtTest
import QuillfernKit.Result

TestCase {
    id: testCase

    name: "ResultRatingOverlay"
    when: windowShown
    visible: true
    width: 480
    height: 720

    Component {
        id: overlayComponent

        ResultRatingOverlay {}
    }

    function test_theSheetFollowsTheViewModelsFlag() {
        const overlay = createTemporaryObject(overlayComponent, testCase);
        const viewModel = overlay.presenter.viewModel;
        verify(!overlay.presenter.canRate);
        compare(overlay.sheet.processID, undefined);
        verify(!overlay.sheet.opened);
        // Without a rated job "Rate this result" raises nothing.
        overlay.presenter.raise();
        verify(!viewModel.showFeedbackAskView);
        viewModel.updateRating(3);
        tryVerify(() => overlay.sheet.opened);
        mouseClick(findChild(overlay.sheet.contentItem, "cancelButton"));
        tryVerify(() => !overlay.sheet.visible);
        verify(!viewModel.showFeedbackAskView);
        compare(viewModel.rating, 3);
    }
}
