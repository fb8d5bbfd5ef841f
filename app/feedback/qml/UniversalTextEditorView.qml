import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick

// A card over the dimmed window for a free text: its title, a multi-line
// editor with a hint, "Cancel" and "Submit". "Submit", offered once there is
// any character, hands the text over exactly as typed and closes the card;
// "Cancel" only closes it. The dimmed area and Escape leave it open. Each
// showing starts empty.
Popup {
    id: card

    // Shown as given.
    property string title
    // Created for one showing, it goes once it has closed.
    property bool destroyOnClose: false
    readonly property alias text: editor.text

    signal submit(string text)

    objectName: "universalTextEditorView"
    anchors.centerIn: parent
    width: 270
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    topPadding: 10

    onAboutToShow: editor.text = ""
    onClosed: {
        if (destroyOnClose) {
            destroy();
        }
    }
    Component.onCompleted: PopupRegistry.track(card)

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    background: Rectangle {
        radius: 14
        color: card.palette.window
    }

    contentItem: ColumnLayout {
        spacing: 6

        Label {
            objectName: "titleText"
            Layout.fillWidth: true
            Layout.topMargin: 2
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            textFormat: Text.PlainText
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        CardDivider {}
        PlaceholderTextEditor {
            id: editor

            objectName: "textEditor"
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            placeholder: qsTr("Write here...")
        }
        FeedbackButtonBar {
            Layout.fillWidth: true
            Layout.margins: 3
            submitEnabled: editor.text.length > 0
            onCancel: card.close()
            onSubmit: {
                card.submit(editor.text);
                card.close();
            }
        }
    }
}
