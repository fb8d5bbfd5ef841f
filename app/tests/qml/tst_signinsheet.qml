import QtQuick
import QtQuick.Controls
import QtTest
import Tarnwick

TestCase {
    id: testCase

    name: "SignInSheet"
    when: windowShown
    width: 800
    height: 600

    // A host as the screens have it: a flag the sheet follows and clears.
    Component {
        id: hostComponent

        Item {
            property bool flag: false
            property int dismissals: 0
            property alias sheetHost: sheetHost
            property bool continueOffered: true

            SignInSheet {
                id: sheetHost

                isPresented: parent.flag
                showContinueWithoutLogin: parent.continueOffered
                onHideRequested: parent.flag = false
                onDismiss: parent.dismissals += 1
            }
        }
    }

    function shownHost(properties) {
        const host = createTemporaryObject(hostComponent, testCase, properties || {});
        host.flag = true;
        tryCompare(host.sheetHost.sheet, "opened", true);
        return host;
    }

    function dialogButton(host, name) {
        const button = findChild(host.sheetHost.sheet.contentItem, name);
        verify(button, name);
        return button;
    }

    function test_dismissRunsOncePerShowing_data() {
        return [
            { tag: "Close", close: host => mouseClick(dialogButton(host, "closeButton")) },
            { tag: "Continue without Login",
              close: host => mouseClick(dialogButton(host, "continueButton")) },
            { tag: "host clears its flag", close: host => host.flag = false },
            { tag: "Escape", close: host => keyClick(Qt.Key_Escape) },
            { tag: "press outside", close: host => mouseClick(testCase, 10, 10) }
        ];
    }

    function test_dismissRunsOncePerShowing(data) {
        const host = shownHost();
        data.close(host);
        tryCompare(host.sheetHost.sheet, "visible", false);
        tryCompare(host, "dismissals", 1);
        verify(!host.flag);
        wait(50);
        compare(host.dismissals, 1);
        // A second showing gets its own.
        host.flag = true;
        tryCompare(host.sheetHost.sheet, "opened", true);
        host.flag = false;
        tryCompare(host, "dismissals", 2);
    }

    function test_continueOfferedOnlyWhenAsked() {
        const host = shownHost({ "continueOffered": false });
        verify(!dialogButton(host, "continueButton").visible);
        host.flag = false;
        tryCompare(host.sheetHost.sheet, "visible", false);
        host.continueOffered = true;
        host.flag = true;
        tryCompare(host.sheetHost.sheet, "opened", true);
        verify(dialogButton(host, "continueButton").visible);
    }

    function test_sheetRestsAtHalfAndGrowsToSixTenths() {
        const host = shownHost();
        const sheet = host.sheetHost.sheet;
        compare(sheet.heightFraction, 0.5);
        compare(sheet.grownHeightFraction, 0.6);
        compare(sheet.height, Math.round(sheet.parent.height * 0.5));
        sheet.grown = true;
        compare(sheet.height, Math.round(sheet.parent.height * 0.6));
    }
}
