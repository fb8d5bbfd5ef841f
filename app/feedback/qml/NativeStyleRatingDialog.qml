import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick

// The program's own rating prompt: a small card over the dimmed window. Five
// stars open the review page; fewer turn the card into a feedback form whose
// "Submit" files the text as a feedback record. The card closes only through
// its buttons and stars: the dimmed area and Escape leave it open. Each
// showing starts with no star chosen, in rating mode, with no text.
Popup {
    id: dialog

    // Created for one showing, it goes once it has closed.
    property bool destroyOnClose: false
    property RatingDialogModel model: RatingDialogModel {}
    readonly property bool isFeedback: model.isFeedback

    // When it closes after a star was chosen: the star count (1 to 5) and the text.
    signal submitFeedback(int rating, string text)

    objectName: "nativeStyleRatingDialog"
    anchors.centerIn: parent
    width: 275
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    topPadding: 20

    onClosed: {
        if (destroyOnClose) {
            destroy();
        }
    }
    Component.onCompleted: PopupRegistry.track(dialog)

    Connections {
        target: dialog.model

        function onClosed() {
            dialog.close();
        }
        function onFeedbackSubmitted(rating, text) {
            dialog.submitFeedback(rating, text);
        }
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    background: Rectangle {
        radius: 20
        color: dialog.palette.window
    }

    contentItem: ColumnLayout {
        spacing: 6

        Image {
            objectName: "appIcon"
            visible: !dialog.isFeedback
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            sourceSize: Qt.size(60, 60)
            source: "qrc:/Tarnwick/desktop/tarnwick.svg"
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 1

            DialogText {
                objectName: "titleText"
                text: qsTr("Enjoying")
                font.bold: true
            }
            DialogText {
                objectName: "appNameText"
                text: dialog.model.appDisplayName + "?"
                font.bold: true
            }
        }
        ColumnLayout {
            objectName: "subtitle"
            visible: !dialog.isFeedback
            Layout.fillWidth: true
            Layout.margins: 2
            spacing: 1

            DialogText {
                text: qsTr("Tap a star to rate it on the")
            }
            DialogText {
                text: qsTr("review page.")
            }
        }
        CardDivider {}
        Row {
            objectName: "stars"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 5
            spacing: 20

            Repeater {
                model: 5

                StarView {
                    selectedRating: dialog.model.selectedRating
                    onClicked: dialog.model.tapStar(index)
                }
            }
        }
        CardDivider {}
        PlaceholderTextEditor {
            objectName: "feedbackEditor"
            visible: dialog.isFeedback
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            placeholder: qsTr("Write your review...")
            onTextChanged: dialog.model.feedbackText = text
        }
        CardButton {
            objectName: "notNowButton"
            visible: !dialog.isFeedback
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: qsTr("Not Now")
            onClicked: dialog.model.dismiss()
        }
        FeedbackButtonBar {
            visible: dialog.isFeedback
            Layout.fillWidth: true
            Layout.margins: 3
            onCancel: dialog.model.dismiss()
            onSubmit: dialog.model.submitFeedback()
        }
    }

    component DialogText: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
