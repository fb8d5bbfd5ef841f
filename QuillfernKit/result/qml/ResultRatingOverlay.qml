import QtQuick
import QuillfernKit.Feedback
import QuillfernKit.Result

// The feedback ask sheet over the separation result: shows while the
// screen's rating-feedback view model asks for it, rates the finished job
// and lowers the view model's flag when it closes.
Item {
    id: overlay

    property alias manager: presenter.manager
    readonly property alias presenter: presenter
    readonly property alias sheet: sheet

    function syncSheet() {
        if (presenter.viewModel.showFeedbackAskView) {
            sheet.open();
        } else {
            sheet.close();
        }
    }

    ResultRatingPresenter {
        id: presenter
    }

    Connections {
        target: presenter.viewModel

        function onShowFeedbackAskViewChanged() {
            overlay.syncSheet();
        }
    }

    FeedbackAskView {
        id: sheet

        objectName: "feedbackAskView"
        viewModel: presenter.viewModel
        processID: presenter.processID
        onDismissed: presenter.dismiss()
    }
}
