import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Separation

// The whole progress screen: the card, a hint not to leave the program and
// one action: Cancel while the work runs (after a confirmation), Retry after
// a failure, Done after success. The decisions stay with the owner, which
// the buttons reach through the signals.
Item {
    id: screen

    required property ProgressScreenViewModel viewModel

    // Done was pressed.
    signal doneRequested()
    // The confirmation's "Continue": the owner cancels the work.
    signal cancelRequested()
    // Retry was pressed; the model is already reset.
    signal retryRequested()
    // The model asked for the presentation to close.
    signal closeRequested()

    readonly property string actionText: viewModel.isProcessDone
                                         ? qsTr("Done")
                                         : (viewModel.isProcessFailed
                                            ? (viewModel.processShouldRetry ? qsTr("Retry") : "")
                                            : qsTr("Cancel"))
    property alias cancelAlert: cancelAlert

    function runAction() {
        if (viewModel.isProcessDone) {
            screen.doneRequested();
        } else if (viewModel.isProcessFailed) {
            viewModel.reset();
            screen.retryRequested();
        } else {
            viewModel.showCancelAlert = true;
        }
    }

    Connections {
        target: screen.viewModel

        function onDismissRequestedChanged() {
            screen.closeRequested();
        }

        function onShowCancelAlertChanged() {
            if (screen.viewModel.showCancelAlert) {
                cancelAlert.open();
            } else {
                cancelAlert.close();
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillHeight: true
        }

        ProgressCardView {
            objectName: "progressCard"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(screen.width - 40, 480)
            viewModel: screen.viewModel
        }

        Item {
            Layout.fillHeight: true
        }

        Rectangle {
            objectName: "hintStrip"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: screen.width - 40
            Layout.preferredWidth: hintRow.implicitWidth + 48
            Layout.preferredHeight: hintRow.implicitHeight + 16
            Layout.topMargin: 8
            Layout.bottomMargin: 12
            radius: 16
            color: Qt.rgba(0.5, 0.5, 0.5, 0.2)

            RowLayout {
                id: hintRow

                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 16

                // The bulb, in orange.
                Image {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    source: "qrc:/QuillfernKit/Separation/qml/icons/lightbulb.min.fill.svg"
                    sourceSize.width: 24
                    sourceSize.height: 24
                }

                Label {
                    objectName: "hintLabel"
                    Layout.fillWidth: true
                    text: qsTr("Do not exit the app or lock the device")
                    font.pixelSize: 13
                    color: Qt.alpha(palette.windowText, 0.72)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Accessible.name: text
                }
            }
        }

        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }

        Button {
            objectName: "actionButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            visible: screen.actionText.length > 0
            text: screen.actionText
            font.weight: Font.DemiBold
            leftPadding: 20
            rightPadding: 20
            topPadding: 8
            bottomPadding: 8
            flat: true
            Accessible.name: text
            Accessible.onPressAction: if (enabled) clicked()
            onClicked: screen.runAction()
        }
    }

    // Asked before cancelling; "Cancel" lets the work go on.
    AlertDialog {
        id: cancelAlert

        objectName: "cancelAlert"
        parent: Overlay.overlay
        title: screen.viewModel.alertTitle
        message: screen.viewModel.alertMessage
        closePolicy: Popup.NoAutoClose
        footer: DialogButtonBox {
            Button {
                objectName: "alertCancelButton"
                text: qsTr("Cancel")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "alertContinueButton"
                text: qsTr("Continue")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: screen.cancelRequested()
        onClosed: screen.viewModel.showCancelAlert = false
    }
}
