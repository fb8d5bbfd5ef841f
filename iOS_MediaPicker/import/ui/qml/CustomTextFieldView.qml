import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import iOS_MediaPicker.Import

// The address field of the download-from-URL entry: a single-line field with
// a clear button while it holds text. Each time it is shown and still empty it
// takes an address from the clipboard, never anything else the clipboard
// holds and never over what the user typed.
Rectangle {
    id: field

    // The field's text; the caller binds it and follows textChanged.
    property alias text: input.text
    property color backgroundColor: "white"
    property color strokeColor: "gray"
    property real strokeWidth: 1
    readonly property alias input: input
    readonly property alias clearButton: clearButton

    function takeAddressFromClipboard() {
        if (input.length > 0) {
            return;
        }
        const address = URLClipboard.addressText();
        if (address.length > 0) {
            input.insert(0, address);
        }
    }

    implicitHeight: row.implicitHeight + 2 * 13
    implicitWidth: row.implicitWidth + 2 * 13
    radius: 12
    color: field.backgroundColor
    border.color: field.strokeColor
    border.width: field.strokeWidth

    Component.onCompleted: {
        if (field.visible) {
            field.takeAddressFromClipboard();
        }
    }
    onVisibleChanged: {
        if (field.visible) {
            field.takeAddressFromClipboard();
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 13

        TextField {
            id: input

            Layout.fillWidth: true
            placeholderText: qsTranslate("iOS_MediaPicker", "Enter file URL")
            placeholderTextColor: "gray"
            color: "black"
            background: null
            padding: 0
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            // The end of a long address stays in view while the field is not edited.
            onActiveFocusChanged: {
                if (!activeFocus) {
                    input.ensureVisible(input.length);
                }
            }
            Accessible.name: qsTranslate("iOS_MediaPicker", "Enter file URL")
        }

        IconButton {
            id: clearButton

            visible: input.length > 0
            text: qsTr("Clear")
            source: "icons/clear.svg"
            size: 18
            tint: "gray"
            padding: 0
            onClicked: input.clear()
        }
    }
}
