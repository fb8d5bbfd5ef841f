import QtQuick
import QtQuick.Controls
import QtTest
import Tarnwick

TestCase {
    id: testCase

    name: "SettingsView"
    when: windowShown
    width: 900
    height: 700

    Component {
        id: stackComponent

        ApplicationWindow {
            property QtObject home: QtObject {
                property bool showSettings: true
            }
            property alias stack: stack

            width: 900
            height: 700
            visible: true

            StackView {
                id: stack

                anchors.fill: parent
            }
        }
    }

    Component {
        id: settingsComponent

        SettingsView {}
    }

    function showPage() {
        const win = createTemporaryObject(stackComponent, testCase);
        tryCompare(win, "visible", true);
        const page = win.stack.push(settingsComponent, { "homeViewModel": win.home });
        waitForRendering(page);
        return page;
    }

    function rowTitles(page, section) {
        const titles = [];
        const list = findChild(page, "section" + section);
        const column = list.children[0];
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i];
            if (row.item !== undefined && row.visible) {
                titles.push(row.item.title);
            }
        }
        return titles;
    }

    function test_guestSeesTheLoginCardAndFiveRows() {
        const page = showPage();
        compare(page.title, "Settings");
        compare(rowTitles(page, 0), ["Send Feedback", "Request Feature", "Rate Us"]);
        compare(rowTitles(page, 1), ["More From Us", "About"]);
        compare(findChild(page, "loginTitle").text, "You're not logged in");
        compare(findChild(page, "loginButton").text, "Log In");
        verify(!findChild(page, "profileName"));
    }

    function test_eachFeedbackRowRaisesItsFlagAndShowsItsOverlay() {
        const page = showPage();
        const cases = [["settingsRow_Send Feedback", "showFeedback", "feedbackCard"],
                       ["settingsRow_Request Feature", "showRequestFeature", "requestFeatureCard"],
                       ["settingsRow_Rate Us", "showRatingDialog", "ratingDialog"]];
        for (const [row, flag, overlay] of cases) {
            mouseClick(findChild(page, row), 200, 10);
            verify(page.viewModel[flag], flag);
            compare(page.StackView.view.depth, 1);
            tryCompare(page[overlay], "opened", true);
            const button = page[overlay].contentItem;
            mouseClick(findChild(button, flag === "showRatingDialog" ? "notNowButton"
                                                                     : "cancelButton"));
            tryCompare(page.viewModel, flag, false);
            tryCompare(page, overlay, null);
        }
    }

    function test_rateUsOpensAFreshDialogEachTap() {
        const page = showPage();
        for (const submit of [false, true]) {
            mouseClick(findChild(page, "settingsRow_Rate Us"), 200, 10);
            tryCompare(page.ratingDialog, "opened", true);
            const dialog = page.ratingDialog;
            compare(dialog.model.selectedRating, -1);
            verify(!dialog.isFeedback);
            mouseClick(findChild(dialog.contentItem, "star2"));
            verify(dialog.isFeedback);
            if (submit) {
                mouseClick(findChild(dialog.contentItem, "submitButton"));
            } else {
                mouseClick(findChild(dialog.contentItem, "cancelButton"));
            }
            tryCompare(page.viewModel, "showRatingDialog", false);
            tryCompare(page, "ratingDialog", null);
        }
        // Once more after "Submit" gave the rating.
        mouseClick(findChild(page, "settingsRow_Rate Us"), 200, 10);
        tryCompare(page.ratingDialog, "opened", true);
        compare(page.ratingDialog.model.selectedRating, -1);
        mouseClick(findChild(page.ratingDialog.contentItem, "notNowButton"));
        tryCompare(page, "ratingDialog", null);
    }

    function test_aboutIsPushedAndBackKeepsTheRows() {
        const page = showPage();
        const stack = page.StackView.view;
        const row = findChild(page, "settingsRow_About");
        // The space between the title and the chevron takes the tap too.
        mouseClick(row, row.width - 60, row.height / 2);
        tryCompare(stack, "depth", 2);
        tryCompare(stack, "busy", false);
        const about = stack.currentItem;
        compare(about.title, "About");
        compare(findChild(about, "versionText").text, "Version: " + Bundle.appVersion + "("
                + Bundle.buildNumber + ")");
        verify(findChild(about, "ffmpegNotice").text.indexOf("FFmpeg") >= 0);
        mouseClick(findChild(about, "backButton"));
        tryCompare(stack, "depth", 1);
        verify(!page.viewModel.showAbout);
        tryCompare(stack, "busy", false);
        compare(rowTitles(page, 1), ["More From Us", "About"]);
    }

    function test_backHandsThePageBack() {
        const page = showPage();
        mouseClick(findChild(page, "backButton"));
        verify(!page.homeViewModel.showSettings);
    }

    function test_logInOpensTheSignInSheet() {
        const page = showPage();
        mouseClick(findChild(page, "loginButton"));
        verify(page.viewModel.showSignInDialog);
        const sheet = findChild(page, "signInSheetHost").sheet;
        tryCompare(sheet, "opened", true);
        compare(sheet.heightFraction, 0.5);
        compare(sheet.grownHeightFraction, 0.6);
        page.viewModel.showSignInDialog = false;
        tryCompare(sheet, "visible", false);
    }

    function test_alertsShowTheirTexts_data() {
        return [
            { tag: "logout", flag: "showLogoutAlert", name: "logoutAlert",
              title: "Logout Confirmation", message: "Are you sure you want to do logout?",
              buttons: ["Cancel", "Logout"] },
            { tag: "delete", flag: "showDeleteAccountAlert", name: "deleteAccountAlert",
              title: "Delete Account", message: "Are you sure you want to delete your account?",
              buttons: ["Cancel", "Delete"] },
            { tag: "deleted", flag: "showSuccessAlert", name: "successAlert",
              title: "Account Deleted", message: "Your account has been successfully deleted.",
              buttons: ["OK"] },
            { tag: "failed", flag: "showFailureAlert", name: "failureAlert",
              title: "Failed to Delete",
              message: "We were unable to delete your account. Please try again.",
              buttons: ["OK"] }
        ];
    }

    function test_alertsShowTheirTexts(data) {
        const page = showPage();
        const alert = findChild(page, data.name);
        page.viewModel[data.flag] = true;
        tryCompare(alert, "opened", true);
        compare(alert.title, data.title);
        verify(alert.message.startsWith(data.message), alert.message);
        const box = alert.footer;
        const texts = [];
        for (let i = 0; i < box.count; ++i) {
            texts.push(box.itemAt(i).text);
        }
        compare(texts.sort(), data.buttons.slice().sort());
        // The first button (Cancel or OK) closes it and changes nothing else.
        mouseClick(findChild(alert.footer, data.buttons.length > 1 ? "cancelButton" : "okButton"));
        tryCompare(alert, "visible", false);
        verify(!page.viewModel[data.flag]);
        compare(rowTitles(page, 1), ["More From Us", "About"]);
    }
}
