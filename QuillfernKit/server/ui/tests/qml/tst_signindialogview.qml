import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Server

Item {
    id: root

    width: 500
    height: 700

    Component {
        id: dialogComponent

        SignInDialogView {
            anchors.fill: parent
            privacyPolicyURL: "https://tarnwick.example/privacy"
            termsOfUseURL: "https://tarnwick.example/terms"
        }
    }

    SignalSpy {
        id: closeSpy

        signalName: "closeRequested"
    }

    TestCase {
        name: "SignInDialogView"
        when: windowShown

        function makeDialog(continueEnabled) {
            const dialog = createTemporaryObject(dialogComponent, root,
                                                 { isContinueWithoutLoginEnabled: continueEnabled });
            verify(dialog);
            closeSpy.clear();
            closeSpy.target = dialog;
            return dialog;
        }

        function find(dialog, name) {
            const item = findChild(dialog, name);
            verify(item, name);
            return item;
        }

        function test_texts() {
            const dialog = makeDialog(true);
            compare(find(dialog, "closeButton").Accessible.name, "Close");
            compare(find(dialog, "googleButton").text, "Sign in with Google");
            compare(find(dialog, "continueButton").text, "Continue without Login");
            compare(find(dialog, "privacyPolicyLink").text, "Privacy Policy");
            compare(find(dialog, "termsOfUseLink").text, "Terms of use");
            verify(findChild(dialog, "appleButton").visible === false,
                   "no Apple row without its configuration");
            compare(dialog.viewModel.privacyPolicyURL, "https://tarnwick.example/privacy");
            compare(dialog.viewModel.termsOfUseURL, "https://tarnwick.example/terms");
        }

        function test_continueRowAndHeights_data() {
            return [
                { tag: "enabled", enabled: true, heights: [0.5, 0.6] },
                { tag: "disabled", enabled: false, heights: [0.4, 0.5] },
            ];
        }

        function test_continueRowAndHeights(data) {
            const dialog = makeDialog(data.enabled);
            compare(find(dialog, "continueButton").visible, data.enabled);
            compare(dialog.heightFraction, data.heights[0]);
            compare(dialog.grownHeightFraction, data.heights[1]);
        }

        function test_closeRequested_data() {
            return [
                { tag: "Close", action: dialog => mouseClick(find(dialog, "closeButton")) },
                { tag: "Continue without Login",
                  action: dialog => mouseClick(find(dialog, "continueButton")) },
                { tag: "signed in", action: dialog => accountDriver.succeed(dialog.viewModel) },
                { tag: "cancelled", action: dialog => accountDriver.cancel(dialog.viewModel) },
            ];
        }

        function test_closeRequested(data) {
            const dialog = makeDialog(true);
            data.action(dialog);
            compare(closeSpy.count, 0, "asked on a later turn");
            closeSpy.wait(2000);
            wait(50);
            compare(closeSpy.count, 1);
        }

        function test_failureAlert_data() {
            return [
                { tag: "described", description: "The server is down.",
                  message: "The server is down." },
                { tag: "without an error", description: "",
                  message: "Couldn't sign in. Please try again." },
            ];
        }

        function test_failureAlert(data) {
            const dialog = makeDialog(false);
            const alert = find(dialog, "signInFailedAlert");
            accountDriver.fail(dialog.viewModel, data.description);
            tryCompare(alert, "opened", true);
            compare(alert.title, "Sign-in Failed");
            compare(alert.message, data.message);
            const ok = find(alert, "okButton");
            compare(ok.text, "Ok");
            mouseClick(ok);
            tryCompare(alert, "visible", false);
            compare(dialog.viewModel.hasSignInError, false);
            // A second failure shows it again; the dialog stayed.
            accountDriver.fail(dialog.viewModel, data.description);
            tryCompare(alert, "opened", true);
            compare(closeSpy.count, 0);
            alert.close();
        }
    }
}
