import QtQuick
import QtQuick.Controls
import QtTest
import Tarnwick

// The Output tab over the real view model and real files in the output folder.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: screenComponent

        OutputScreenView {
            anchors.fill: parent
        }
    }

    Component {
        id: unknownFactsCard

        FileCardView {
            index: 0
            fileName: "tone.mp3"
            filePath: "/nowhere/tone.mp3"
            fileURL: "file:///nowhere/tone.mp3"
            durationText: "N/A"
            sizeText: "N/A"
            thumbnailSource: ""
            isVideo: false
            isRegularFile: false
        }
    }

    TestCase {
        id: test

        name: "OutputScreenView"
        when: windowShown

        property var screen

        function init() {
            fixture.resetOutputFolder();
        }
        function cleanup() {
            if (screen) {
                screen.destroy();
                screen = null;
            }
        }
        function showScreen() {
            screen = createTemporaryObject(screenComponent, root);
            verify(screen);
            return screen;
        }
        // The cards of the rows, in order (cards kept for reuse are no row's).
        function cards() {
            const list = screen.fileListView;
            const found = [];
            for (let i = 0; i < list.count; ++i) {
                const card = list.itemAtIndex(i);
                // A removed row's card can stand at its place for a moment.
                if (card && card.index === i) {
                    found.push(card);
                }
            }
            return found;
        }
        function waitForRows(count) {
            tryCompare(screen.fileListView, "count", count, 20000);
            tryVerify(() => cards().length === count, 20000);
            return cards();
        }
        function child(item, name) {
            return findChild(item, name);
        }
        function menuTexts(menu) {
            const texts = [];
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i);
                texts.push(entry.text !== undefined ? entry.text : "-");
            }
            return texts;
        }
        function openDeleteAlert(card) {
            let alert = null;
            card.presented.connect(popup => alert = popup);
            card.askDelete();
            tryVerify(() => alert && alert.opened, 20000);
            return alert;
        }
        function clickAlertButton(alert, text) {
            const box = alert.footer;
            for (let i = 0; i < box.contentChildren.length; ++i) {
                const button = box.contentChildren[i];
                if (button.text === text) {
                    mouseClick(button);
                    return;
                }
            }
            fail("no button " + text);
        }

        function test_titleAndRowsNewestFirst() {
            fixture.makeMedia("old.mp3", 300);
            fixture.makeMedia("new.mp4", 10);
            fixture.makeMedia("middle.mp3", 100);
            showScreen();
            compare(screen.title, "Output Files");
            const rows = waitForRows(3);
            compare(rows.map(card => card.fileName), ["new.mp4", "middle.mp3", "old.mp3"]);
            compare(rows[0].Accessible.name, "new.mp4");
        }

        function test_factsReadNotAvailableUntilKnown() {
            const card = createTemporaryObject(unknownFactsCard, root);
            compare(child(card, "facts").Accessible.name, "N/A • N/A");
        }

        function test_factsShowThePlayTimeAndSize() {
            fixture.makeMedia("tone.mp3", 10);
            showScreen();
            const card = waitForRows(1)[0];
            const facts = child(card, "facts");
            tryVerify(() => /^00:00:0\d • \d+\.\d\dMB$/.test(facts.Accessible.name), 20000,
                      facts.Accessible.name);
        }

        function test_longNamesAreElidedInTheMiddle() {
            const name = "a-very-long-output-file-name-".repeat(8) + "end.mp3";
            fixture.makeMedia(name, 10);
            showScreen();
            const title = child(waitForRows(1)[0], "title");
            compare(title.elide, Text.ElideMiddle);
            verify(title.truncated);
            compare(title.lineCount, 1);
        }

        function test_menusListTheirEntriesInOrder() {
            fixture.makeMedia("tone.mp3", 10);
            showScreen();
            const card = waitForRows(1)[0];
            const actionMenu = card.showActionMenu();
            compare(actionMenu.objectName, "actionMenu");
            compare(menuTexts(actionMenu), ["Play", "Share", "Delete", "Save"]);
            actionMenu.close();
            const contextMenu = card.showContextMenu();
            compare(contextMenu.objectName, "contextMenu");
            compare(menuTexts(contextMenu),
                    ["Play", "Share", "Save", "Show in Folder", "-", "Delete"]);
            contextMenu.close();
            compare(child(card, "more").Accessible.name, "More");
        }

        function test_audioTilesNeverAskAndVideoTilesShowTheThumbnail() {
            fixture.makeMedia("clip.mp4", 10);
            fixture.makeMedia("tone.mp3", 20);
            showScreen();
            const rows = waitForRows(2);
            const video = rows[0];
            const audio = rows[1];
            compare(child(audio, "tile").Accessible.name, "Audio file");
            compare(child(audio, "thumbnail").source.toString(), "");
            const picture = child(video, "thumbnail");
            tryCompare(picture, "status", Image.Ready, 20000);
            verify(picture.source.toString().startsWith("image://thumbnail/"));
            verify(picture.sourceSize.width <= 100 && picture.sourceSize.width > 0,
                   picture.sourceSize.width);
            compare(child(video, "tile").Accessible.name, "Thumbnail");
            compare(child(audio, "thumbnail").source.toString(), "");
        }

        function test_theShareMenuGetsTheCardsFile() {
            const file = fixture.makeMedia("tone.mp3", 10);
            showScreen();
            const card = waitForRows(1)[0];
            let sheet = null;
            card.presented.connect(popup => sheet = popup);
            card.share();
            tryVerify(() => sheet && sheet.opened, 20000);
            compare(sheet.files.length, 1);
            compare(sheet.files[0], card.fileURL);
            compare(card.fileURL.toString(), "file://" + file);
            sheet.close();
        }

        function test_rowsScrolledIntoViewReuseCardsAndGetTheirFacts() {
            const total = 30;
            for (let i = 0; i < total; ++i) {
                fixture.makeMedia("tone" + i + ".mp3", 100 + i);
            }
            showScreen();
            const list = screen.fileListView;
            tryCompare(list, "count", total, 20000);
            // Every card that showed a row on the way down, once each.
            const seen = [];
            const note = () => cards().forEach(card => {
                if (seen.indexOf(card) < 0) {
                    seen.push(card);
                }
            });
            note();
            while (!list.atYEnd) {
                list.contentY = Math.min(list.contentY + 60, list.contentHeight - list.height);
                wait(0);
                note();
            }
            verify(seen.length < total, seen.length);
            const last = list.itemAtIndex(total - 1);
            tryVerify(() => last && last.fileName === "tone" + (total - 1) + ".mp3", 20000);
            const facts = child(last, "facts");
            tryVerify(() => /^00:00:01 • /.test(facts.Accessible.name), 20000,
                      facts.Accessible.name);
        }

        function test_cancelKeepsTheFileAndDeleteRemovesItUntilNothingIsLeft() {
            const first = fixture.makeMedia("first.mp3", 10);
            const second = fixture.makeMedia("second.mp3", 20);
            showScreen();
            let rows = waitForRows(2);
            let alert = openDeleteAlert(rows[0]);
            compare(alert.title, "Alert");
            compare(alert.message, "Are you sure to delete the file?");
            clickAlertButton(alert, "Cancel");
            tryVerify(() => !alert || !alert.visible, 20000);
            compare(screen.fileListView.count, 2);
            verify(fixture.exists(first));

            alert = openDeleteAlert(rows[0]);
            clickAlertButton(alert, "Delete");
            tryCompare(screen.fileListView, "count", 1, 20000);
            verify(!fixture.exists(first));
            verify(fixture.exists(second));
            const noFile = child(screen, "noFileView");
            verify(!noFile.visible);

            rows = waitForRows(1);
            alert = openDeleteAlert(rows[0]);
            clickAlertButton(alert, "Delete");
            tryVerify(() => noFile.visible, 20000);
            verify(!fixture.exists(second));
            compare(screen.fileListView.count, 0);
            compare(child(noFile, "noFileText").text, "No media found!");
        }

        function test_theDeleteKeyAsksFirst() {
            const file = fixture.makeMedia("tone.mp3", 10);
            showScreen();
            const card = waitForRows(1)[0];
            let alert = null;
            card.presented.connect(popup => alert = popup);
            screen.fileListView.forceActiveFocus();
            screen.fileListView.currentIndex = 0;
            keyClick(Qt.Key_Delete);
            tryVerify(() => alert && alert.opened, 20000);
            compare(alert.objectName, "deleteAlert");
            verify(fixture.exists(file));
            clickAlertButton(alert, "Cancel");
            tryVerify(() => !alert || !alert.visible, 20000);
            verify(fixture.exists(file));
        }
    }
}
