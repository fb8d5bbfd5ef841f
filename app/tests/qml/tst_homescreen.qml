import QtQuick
import QtQuick.Controls
import QtTest
import Tarnwick

TestCase {
    id: testCase

    name: "HomeScreen"
    when: windowShown

    Component {
        id: windowComponent

        MainWindow {}
    }

    function findChild(item, objectName) {
        if (!item) {
            return null;
        }
        if (item.objectName === objectName) {
            return item;
        }
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = findChild(children[i], objectName);
            if (found) {
                return found;
            }
        }
        if (item.contentItem && item.contentItem !== item) {
            return findChild(item.contentItem, objectName);
        }
        return null;
    }

    function makeWindow() {
        const win = createTemporaryObject(windowComponent, null);
        verify(win);
        win.homeScreen.settingsPageSource = Qt.resolvedUrl("StubSettingsPage.qml");
        waitForRendering(win.contentItem);
        return win;
    }

    function test_titleSettingsAndTheTwoFeatures() {
        const win = makeWindow();
        const home = win.homeScreen;
        compare(findChild(home, "homeTitle").text, "Tarnwick");
        const settings = findChild(home, "settingsButton");
        compare(settings.text, "Settings");
        compare(settings.Accessible.name, "Settings");
        const separation = findChild(home, "separationCard");
        const noise = findChild(home, "noiseReductionCard");
        compare(separation.text, "Split Music & Vocal");
        compare(separation.Accessible.name, "Split Music & Vocal");
        compare(noise.text, "Remove Noise");
        compare(noise.Accessible.name, "Remove Noise");
        verify(noise.y > separation.y);
    }

    function test_aCardChoosesItsFeatureThenOpensTheCover() {
        const win = makeWindow();
        const home = win.homeScreen;
        const vm = home.viewModel;
        let featureWhenOpened = -1;
        vm.showPickerOptionSheetChanged.connect(() => {
            if (vm.showPickerOptionSheet) {
                featureWhenOpened = vm.selectedFeature;
            }
        });
        mouseClick(findChild(home, "noiseReductionCard"));
        compare(featureWhenOpened, FeatureType.NOISE_REDUCER);
        tryCompare(home.importCover, "opened", true);
        const sheet = findChild(home.importCover, "importFilesView");
        verify(sheet, "the cover shows the import sheet");
        compare(sheet.rowsRepeater.count, 3);
        compare(findChild(sheet, "importRow0").text, "Import from Photos");
        compare(findChild(sheet, "importRow1").text, "Import from Files");
        compare(findChild(sheet, "importRow2").text, "Import from URL");

        // Pressing on the dimmed area leaves the cover open.
        mouseClick(win.contentItem, 5, 5);
        wait(50);
        verify(home.importCover.opened);
        compare(vm.showPickerOptionSheet, true);

        const close = findChild(home.importCover, "closeImportButton");
        compare(close.Accessible.name, "Close");
        mouseClick(close);
        compare(vm.showPickerOptionSheet, false);
        tryCompare(home.importCover, "visible", false);

        mouseClick(findChild(home, "separationCard"));
        compare(vm.selectedFeature, FeatureType.QUILLFERN);
        tryCompare(home.importCover, "opened", true);
        vm.showPickerOptionSheet = false;
        tryCompare(home.importCover, "visible", false);
    }

    function test_settingsIsPushedWhileItsFlagIsUp() {
        const win = makeWindow();
        const home = win.homeScreen;
        mouseClick(findChild(home, "settingsButton"));
        compare(home.viewModel.showSettings, true);
        tryCompare(win.navigationStack, "depth", 2);
        compare(win.navigationStack.currentItem.objectName, "stubSettingsPage");
        compare(win.navigationStack.currentItem.homeViewModel, home.viewModel);
        home.viewModel.showSettings = false;
        tryCompare(win.navigationStack, "depth", 1);
        compare(win.navigationStack.currentItem, win.tabView);
    }

    function test_aPickPushesItsResultPlaceAndBackPopsIt_data() {
        return [
            { tag: "separation", feature: FeatureType.QUILLFERN, file: "a.mp4",
              page: "separationResultPage", flag: "showCompareScreen_QF" },
            { tag: "noise reduction", feature: FeatureType.NOISE_REDUCER, file: "a.mp3",
              page: "noiseReductionResultPage", fileLabel: true, flag: "showCompareScreen_NR" },
        ];
    }

    function test_aPickPushesItsResultPlaceAndBackPopsIt(data) {
        const win = makeWindow();
        const vm = win.homeScreen.viewModel;
        vm.selectedFeature = data.feature;
        vm.showPickerOptionSheet = true;
        vm.didImportFiles(["file:///nowhere/" + data.file]);
        compare(vm.showPickerOptionSheet, false);
        compare(vm[data.flag], true);
        tryCompare(win.navigationStack, "depth", 2);
        const page = win.navigationStack.currentItem;
        compare(page.objectName, data.page);
        compare(page.filePath, "/nowhere/" + data.file);
        if (data.fileLabel) {
            compare(findChild(page, "fileNameLabel").text, data.file);
        }
        const back = findChild(page.header, "backButton");
        compare(back.Accessible.name, "Back");
        tryCompare(win.navigationStack, "busy", false);
        mouseClick(back);
        compare(vm[data.flag], false);
        tryCompare(win.navigationStack, "depth", 1);
    }

    function test_backToHomeClearsAPushedResultPlace() {
        const win = makeWindow();
        const vm = win.homeScreen.viewModel;
        vm.didImportFiles(["file:///nowhere/a.mp4"]);
        tryCompare(win.navigationStack, "depth", 2);
        vm.backToHome();
        tryCompare(win.navigationStack, "depth", 1);
    }

    function test_theSignInSheetFollowsItsFlagAndRereadsTheLoginStateWhenGone_data() {
        return [
            { tag: "Escape", close: (win, vm) => keyClick(Qt.Key_Escape) },
            { tag: "flag cleared", close: (win, vm) => vm.showSignInDialog = false },
        ];
    }

    function test_theSignInSheetFollowsItsFlagAndRereadsTheLoginStateWhenGone(data) {
        const win = makeWindow();
        const home = win.homeScreen;
        const vm = home.viewModel;
        // No token is stored: the re-read answers false.
        vm.isUserLoggedIn = true;
        vm.showSignInDialog = true;
        tryCompare(home.signInSheet.sheet, "opened", true);
        verify(!findChild(home.signInSheet.sheet.contentItem, "continueButton").visible);
        compare(vm.isUserLoggedIn, true);

        data.close(win, vm);
        compare(vm.showSignInDialog, false);
        tryCompare(home.signInSheet.sheet, "visible", false);
        tryCompare(vm, "isUserLoggedIn", false);
    }

    function test_theProfileCoverShowsOverAResultScreenAndOnlyItsButtonClosesIt() {
        const win = makeWindow();
        const vm = win.homeScreen.viewModel;
        const cover = win.homeScreen.profileCover;
        vm.didImportFiles(["file:///nowhere/a.mp4"]);
        tryCompare(win.navigationStack, "depth", 2);
        tryCompare(win.navigationStack, "busy", false);

        vm.showProfile();
        tryCompare(cover, "opened", true);
        compare(cover.width, win.width);
        compare(cover.height, win.height);
        compare(win.navigationStack.currentItem.objectName, "separationResultPage");
        const dialog = findChild(cover.contentItem, "profileDialogLoader").item;
        verify(dialog);
        compare(dialog.delegate, vm);
        compare(dialog.refreshModel, vm.refreshModel);
        compare(dialog.tintColor, AppColors.appPrimary);

        // Neither a press on the dimmed area nor Escape closes it.
        mouseClick(win.contentItem, 5, 5);
        keyClick(Qt.Key_Escape);
        wait(50);
        verify(cover.opened);
        compare(vm.showProfileDialog, true);

        const close = findChild(dialog, "closeButton");
        compare(close.Accessible.name, "Close");
        mouseClick(close);
        compare(vm.showProfileDialog, false);
        tryCompare(cover, "visible", false);
        compare(win.navigationStack.depth, 2);
    }

    function test_backToHomeClosesTheProfileCoverAndTheResultScreen() {
        const win = makeWindow();
        const vm = win.homeScreen.viewModel;
        const cover = win.homeScreen.profileCover;
        vm.selectedFeature = FeatureType.NOISE_REDUCER;
        vm.didImportFiles(["file:///nowhere/a.mp3"]);
        tryCompare(win.navigationStack, "depth", 2);
        vm.showProfile();
        tryCompare(cover, "opened", true);
        vm.backToHome();
        tryCompare(cover, "visible", false);
        tryCompare(win.navigationStack, "depth", 1);
        compare(findChild(cover.contentItem, "profileDialogLoader").item, null);
    }
}
