import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Server
import ServerUiTest

Item {
    id: root

    width: 500
    height: 700

    Component {
        id: dialogComponent

        ProfileDialog {
            anchors.centerIn: parent
        }
    }

    Component {
        id: recorderComponent

        ProfileDelegateRecorder {}
    }

    Component {
        id: refreshComponent

        RefreshModel {}
    }

    TestCase {
        name: "ProfileDialog"
        when: windowShown

        property var recorder

        function init() {
            accountDriver.clearAccount();
            recorder = createTemporaryObject(recorderComponent, root);
        }

        function makeDialog() {
            const dialog = createTemporaryObject(dialogComponent, root,
                                                 { delegate: recorder });
            verify(dialog);
            return dialog;
        }

        function find(parentItem, name) {
            const item = findChild(parentItem, name);
            verify(item, name);
            return item;
        }

        function test_guestForm() {
            const dialog = makeDialog();
            compare(find(dialog, "guestSection").visible, true);
            compare(find(dialog, "signedInSection").visible, false);
            compare(find(dialog, "googleButton").text, "Sign In with Google");
            compare(find(dialog, "appleButton").visible, false);
            compare(find(dialog, "closeButton").Accessible.name, "Close");
            mouseClick(find(dialog, "googleButton"));
            compare(recorder.calls.length, 0, "linked on a later turn");
            tryCompare(recorder, "calls", ["linkGoogleAccount"]);
        }

        function test_closeButton() {
            const dialog = makeDialog();
            mouseClick(find(dialog, "closeButton"));
            compare(recorder.calls, ["dismissProfileDialog"]);
        }

        function test_signedInFormAndRefresh() {
            const refresh = createTemporaryObject(refreshComponent, root);
            const dialog = createTemporaryObject(dialogComponent, root,
                                                 { delegate: recorder, refreshModel: refresh });
            compare(find(dialog, "guestSection").visible, true);
            accountDriver.storeSignedInUser("Ada", "ada@example.org", "");
            refresh.triggerRefresh();
            compare(find(dialog, "signedInSection").visible, true);
            compare(find(dialog, "guestSection").visible, false);
            compare(find(dialog, "nameLabel").text, "Ada");
            compare(find(dialog, "emailLabel").text, "ada@example.org");
            compare(find(dialog, "accountMenuButton").Accessible.name, "Account menu");
        }

        function test_avatarPlaceholders_data() {
            return [
                { tag: "absent", address: "" },
                { tag: "file", address: "file:///etc/hostname" },
                { tag: "resource", address: "qrc:/QuillfernKit/Server/qml/icons/google-icon.svg" },
                { tag: "inline", address: "data:image/png;base64,iVBORw0KGgo=" },
                { tag: "remote http", address: "http://example.invalid/a.png" },
            ];
        }

        function test_avatarPlaceholders(data) {
            accountDriver.storeSignedInUser("Ada", "ada@example.org", data.address);
            const dialog = makeDialog();
            const avatar = find(dialog, "avatar");
            compare(avatar.source.toString(), "");
            compare(avatar.hasImage, false);
            compare(avatar.width - 2 * avatar.shadowRadius, 48);
        }

        function chooseFromMenu(dialog, itemName) {
            mouseClick(find(dialog, "accountMenuButton"));
            const menu = find(dialog, "accountMenu");
            tryCompare(menu, "opened", true);
            const item = find(menu, itemName);
            mouseClick(item);
            tryCompare(menu, "visible", false);
        }

        function test_confirmations_data() {
            return [
                { tag: "delete, cancelled", item: "deleteAccountItem", alert: "deleteAccountAlert",
                  title: "Delete Account", confirm: "Delete", press: "cancelButton", calls: [] },
                { tag: "delete", item: "deleteAccountItem", alert: "deleteAccountAlert",
                  title: "Delete Account", confirm: "Delete", press: "confirmButton",
                  calls: ["deleteAccount"] },
                { tag: "logout, cancelled", item: "logoutItem", alert: "logoutAlert",
                  title: "Logout Confirmation", confirm: "Logout", press: "cancelButton",
                  calls: [] },
                { tag: "logout", item: "logoutItem", alert: "logoutAlert",
                  title: "Logout Confirmation", confirm: "Logout", press: "confirmButton",
                  calls: ["logout"] },
            ];
        }

        function test_confirmations(data) {
            accountDriver.storeSignedInUser("Ada", "ada@example.org", "");
            const dialog = makeDialog();
            const menu = find(dialog, "accountMenu");
            compare(find(menu, "deleteAccountItem").text, "Delete Account");
            compare(find(menu, "logoutItem").text, "Logout");
            chooseFromMenu(dialog, data.item);
            const alert = find(dialog, data.alert);
            tryCompare(alert, "opened", true);
            compare(alert.title, data.title);
            if (data.alert === "logoutAlert") {
                compare(alert.message,
                        "Are you sure you want to logout? It will reset your current progress.");
            } else {
                verify(alert.message.startsWith("Are you sure you want to delete your account?"));
            }
            compare(find(alert, "confirmButton").text, data.confirm);
            compare(find(alert, "cancelButton").text, "Cancel");
            mouseClick(find(alert, data.press));
            tryCompare(alert, "visible", false);
            wait(50);
            compare(recorder.calls, data.calls);
        }
    }
}
