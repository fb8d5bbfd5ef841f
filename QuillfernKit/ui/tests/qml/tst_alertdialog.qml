import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui

TestCase {
    id: testCase

    name: "AlertDialog"
    when: windowShown
    width: 600
    height: 400

    Component {
        id: alertComponent

        AlertDialog {
            title: "Title"
            message: "Message"
            standardButtons: Dialog.Ok | Dialog.Cancel
        }
    }

    function test_buttonsTakeTheAlertTint() {
        AlertAppearance.tintColor = "#007aff";
        const alert = createTemporaryObject(alertComponent, testCase);
        alert.open();
        tryCompare(alert, "opened", true);
        const ok = alert.standardButton(Dialog.Ok);
        const cancel = alert.standardButton(Dialog.Cancel);
        compare(ok.palette.buttonText.toString(), "#007aff");
        compare(cancel.palette.buttonText.toString(), "#007aff");
        AlertAppearance.tintColor = "#ff0000";
        const later = createTemporaryObject(alertComponent, testCase);
        later.open();
        tryCompare(later, "opened", true);
        compare(later.standardButton(Dialog.Ok).palette.buttonText.toString(), "#ff0000");
    }
}
