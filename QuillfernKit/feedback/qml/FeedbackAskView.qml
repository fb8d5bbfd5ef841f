import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Feedback

// The sheet that asks for a rating, the problems met and a comment on one
// job's result. It covers the whole window and closes only through its two
// buttons: "Cancel" and "Submit" both send what the sheet shows for the job
// (nothing without a job id), then close. Backdrop clicks and Escape close
// nothing. dismissed() follows every closing, for the presenter to lower its
// view model's showFeedbackAskView.
Popup {
    id: sheet

    // The job whose result is rated; undefined when it has no id.
    property var processID
    property RatingFeedbackViewModel viewModel
    // True while an on-screen keyboard is up: the card rises above it.
    readonly property bool isKeyboardVisible: Qt.inputMethod.visible
                                              && Qt.inputMethod.keyboardRectangle.height > 0
    property color accentColor: "#ff2d55"

    signal dismissed()

    function submitAndClose() {
        if (viewModel) {
            viewModel.submit(processID)
        }
        close()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose

    onClosed: dismissed()
    Component.onCompleted: PopupRegistry.track(sheet)

    background: Rectangle {
        objectName: "backdrop"
        color: Qt.rgba(0, 0, 0, 0.85)
    }

    Pane {
        id: card
        objectName: "card"
        width: Math.min(320, sheet.width - 40)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: sheet.isKeyboardVisible ? -60 : 0
        padding: 20
        background: Rectangle {
            color: card.palette.alternateBase
            radius: 24
            border.color: "black"
        }

        ColumnLayout {
            width: parent.width
            spacing: 12

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                Label {
                    text: qsTr("Help us to improve our product")
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("How was your experience with the app today?")
                    font.pixelSize: 16
                    opacity: 0.6
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            Row {
                spacing: 20
                bottomPadding: 4

                Repeater {
                    model: sheet.viewModel ? sheet.viewModel.maximumRating : 0

                    RatingStar {
                        required property int index
                        value: index + 1
                        rating: sheet.viewModel ? sheet.viewModel.rating : 0
                        onClicked: sheet.viewModel.updateRating(value)
                    }
                }
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true

                Label {
                    text: qsTr("What problem did you face?")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: sheet.viewModel ? sheet.viewModel.problemOptions : null

                    CheckBox {
                        id: option
                        required property int index
                        required property string name
                        required property bool isSelected
                        objectName: "option" + index
                        text: name
                        checked: isSelected
                        padding: 8
                        Layout.fillWidth: true
                        opacity: checked ? 1 : 0.6
                        onToggled: sheet.viewModel.problemOptions.toggle(index)
                        contentItem: Text {
                            text: option.text
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: option.checked ? Font.DemiBold : Font.Normal
                            color: option.palette.windowText
                            leftPadding: option.indicator.width + option.spacing
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true

                Label {
                    text: qsTr("Feedback")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                CustomTextEditor {
                    objectName: "feedbackEditor"
                    text: sheet.viewModel ? sheet.viewModel.feedbackText : ""
                    placeholder: qsTr("Tell us about your experience.")
                    accentColor: sheet.accentColor
                    Layout.fillWidth: true
                    Layout.preferredHeight: 80
                    onEdited: (text) => sheet.viewModel.feedbackText = text
                }
            }

            RowLayout {
                spacing: 16
                Layout.fillWidth: true

                Button {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    font.pixelSize: 14
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.maximumHeight: 44
                    onClicked: sheet.submitAndClose()
                    background: Rectangle {
                        implicitHeight: 36
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(card.palette.windowText.r, card.palette.windowText.g,
                                              card.palette.windowText.b, 0.1)
                    }
                }
                Button {
                    id: submitButton
                    objectName: "submitButton"
                    text: qsTr("Submit")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    palette.buttonText: "white"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.maximumHeight: 44
                    onClicked: sheet.submitAndClose()
                    background: Rectangle {
                        implicitHeight: 36
                        radius: 8
                        color: submitButton.down ? Qt.darker(sheet.accentColor, 1.2)
                                                 : sheet.accentColor
                    }
                }
            }
        }
    }
}
