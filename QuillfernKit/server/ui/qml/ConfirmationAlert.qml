import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui

// An alert asking to confirm a destructive action: "Cancel" only closes it,
// the confirming button closes it and emits confirmed().
AlertDialog {
    id: alert

    property string confirmText

    signal confirmed()

    footer: DialogButtonBox {
        Button {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Accessible.name: text
            Accessible.onPressAction: clicked()
        }
        Button {
            objectName: "confirmButton"
            text: alert.confirmText
            palette.buttonText: "red"
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: {
                alert.close();
                alert.confirmed();
            }
        }
    }
}
