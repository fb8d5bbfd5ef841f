import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import QuillfernKit.Ui
import QuillfernKit.Result

TestCase {
    id: testCase

    name: "QuillfernExportSheetView"
    when: windowShown
    visible: true
    width: 480
    height: 720

    // Records the sheet's reports in order, with whether the sheet was still
    // open when the choice came.
    Component {
        id: sheetComponent

        QuillfernExportSheetView {
            id: sheet

            property var events: []

            onDismissRequested: sheet.events = sheet.events.concat(["dismiss"])
            onExportChosen: (option, mediaType) => {
                sheet.events = sheet.events.concat([{ option: option, mediaType: mediaType,
                                                      stillOpen: sheet.opened }]);
            }
        }
    }

    Component {
        id: popupComponent

        Popup {
            id: popup

            width: 100
            height: 100
            Component.onCompleted: PopupRegistry.track(popup)
        }
    }

    function makeSheet(properties) {
        return createTemporaryObject(sheetComponent, testCase, properties);
    }

    function openSheet(sheet) {
        sheet.open();
        tryCompare(sheet, "opened", true);
    }

    function child(item, name) {
        const found = findChild(item, name);
        verify(found, name);
        return found;
    }

    // A single click, never taken with the one before as a double click.
    function click(item, x, y) {
        mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y,
                   Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1);
    }

    function rowTitles(sheet) {
        const list = child(sheet.contentItem, "optionList");
        let titles = [];
        for (let i = 0; i < list.children.length; ++i) {
            const row = list.children[i];
            if (row.title !== undefined && row.visible) {
                titles.push(row.title);
            }
        }
        return titles;
    }

    function chosen(sheet) {
        return sheet.events.filter(e => e !== "dismiss").map(e => [e.option, e.mediaType]);
    }

    // Every row of every form, each tap on a freshly opened sheet: what it
    // reports. Options: 0 vocals, 1 instruments, 2 both, 3 mix; media: 0
    // video, 1 audio.
    function test_rowsReportTheirPair_data() {
        return [
            { tag: "basic vocals, audio input", form: "basic", track: 0, video: false,
              picker: "", titles: ["Video", "Audio"], pairs: [[0, 0], [0, 1]] },
            { tag: "basic vocals, video input", form: "basic", track: 0, video: true,
              picker: "", titles: ["Video", "Audio"], pairs: [[0, 0], [0, 1]] },
            { tag: "basic instruments, audio input", form: "basic", track: 1, video: false,
              picker: "", titles: ["Video", "Audio"], pairs: [[1, 0], [1, 1]] },
            { tag: "basic instruments, video input", form: "basic", track: 1, video: true,
              picker: "", titles: ["Video", "Audio"], pairs: [[1, 0], [1, 1]] },
            { tag: "advanced, audio input", form: "advanced", track: 0, video: false,
              picker: "", titles: ["Vocals", "Instruments", "Separated Tracks", "Audio Mix"],
              pairs: [[0, 1], [1, 1], [2, 1], [3, 1]] },
            { tag: "advanced, video input, picker untouched", form: "advanced", track: 0,
              video: true, picker: "",
              titles: ["Vocals", "Instruments", "Separated Tracks", "Audio Mix"],
              pairs: [[0, 0], [1, 0], [2, 0], [3, 0]] },
            { tag: "advanced, video input, picker on Audio", form: "advanced", track: 1,
              video: true, picker: "audioMediaButton",
              titles: ["Vocals", "Instruments", "Separated Tracks", "Audio Mix"],
              pairs: [[0, 1], [1, 1], [2, 1], [3, 1]] },
            { tag: "advanced, video input, picker back on Video", form: "advanced", track: 0,
              video: true, picker: "audioMediaButton,videoMediaButton",
              titles: ["Vocals", "Instruments", "Separated Tracks", "Audio Mix"],
              pairs: [[0, 0], [1, 0], [2, 0], [3, 0]] }
        ];
    }

    function test_rowsReportTheirPair(data) {
        const sheet = makeSheet({ sheetType: data.form, singleTrackOption: data.track,
                                  isVideoInput: data.video });
        openSheet(sheet);
        compare(rowTitles(sheet), data.titles);
        for (let i = 0; i < data.titles.length; ++i) {
            if (!sheet.opened) {
                openSheet(sheet);
            }
            const pickerButtons = data.picker.length > 0 ? data.picker.split(",") : [];
            for (const name of pickerButtons) {
                click(child(sheet.contentItem, name));
            }
            click(child(sheet.contentItem, "option" + data.titles[i].replace(/ /g, "")));
            tryCompare(sheet, "visible", false);
        }
        compare(chosen(sheet), data.pairs);
        // Each tap: the sheet closed first, then reported once, while closing.
        compare(sheet.events.length, 2 * data.pairs.length);
        for (let i = 0; i < sheet.events.length; i += 2) {
            compare(sheet.events[i], "dismiss");
            compare(sheet.events[i + 1].stillOpen, false);
        }
    }

    function test_labelAlwaysPickerOnlyAdvancedVideo_data() {
        return [
            { tag: "basic, audio", form: "basic", video: false, picker: false, topMargin: 10 },
            { tag: "basic, video", form: "basic", video: true, picker: false, topMargin: 10 },
            { tag: "advanced, audio", form: "advanced", video: false, picker: false, topMargin: 0 },
            { tag: "advanced, video", form: "advanced", video: true, picker: true, topMargin: 0 }
        ];
    }

    function test_labelAlwaysPickerOnlyAdvancedVideo(data) {
        const sheet = makeSheet({ sheetType: data.form, isVideoInput: data.video });
        openSheet(sheet);
        const label = child(sheet.contentItem, "mediaTypeLabel");
        verify(label.visible);
        compare(label.text, "Media Type:");
        compare(child(sheet.contentItem, "mediaTypePicker").visible, data.picker);
        compare(child(sheet.contentItem, "optionList").Layout.topMargin, data.topMargin);
    }

    function test_pickerStartsFromTheInputAtEveryOpening() {
        const sheet = makeSheet({ sheetType: "advanced", isVideoInput: true });
        openSheet(sheet);
        const video = child(sheet.contentItem, "videoMediaButton");
        const audio = child(sheet.contentItem, "audioMediaButton");
        compare(video.Accessible.name, "Video");
        compare(audio.Accessible.name, "Audio");
        verify(video.checked);
        verify(!audio.checked);
        click(audio);
        verify(audio.checked);
        verify(!video.checked);
        compare(sheet.selectedExportMediaType, 1);
        click(child(sheet.contentItem, "closeButton"));
        tryCompare(sheet, "visible", false);
        // Opened again: Video again.
        openSheet(sheet);
        compare(sheet.selectedExportMediaType, 0);
        verify(video.checked);
        verify(!audio.checked);
        // Pressed from an assistive technology, the picker moves as by a click.
        audio.Accessible.pressAction();
        compare(sheet.selectedExportMediaType, 1);
        verify(audio.checked);
        click(child(sheet.contentItem, "closeButton"));
        tryCompare(sheet, "visible", false);
        // For an audio input the sheet opens on Audio.
        sheet.isVideoInput = false;
        openSheet(sheet);
        compare(sheet.selectedExportMediaType, 1);
    }

    function test_closeReportsNothing() {
        const sheet = makeSheet({ sheetType: "advanced", isVideoInput: true });
        openSheet(sheet);
        const close = child(sheet.contentItem, "closeButton");
        compare(close.Accessible.name, "Close");
        click(close);
        tryCompare(sheet, "visible", false);
        compare(sheet.events, ["dismiss"]);
        // Escape closes it too, without a report of any kind.
        openSheet(sheet);
        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
        compare(sheet.events, ["dismiss"]);
    }

    // The whole card takes the tap: its padding and the space between the
    // title and the chevron confirm like its middle; an assistive
    // technology's press confirms too. One report per tap.
    function test_anyPartOfACardConfirmsOnce_data() {
        return [
            { tag: "corner", x: 2, y: 2 },
            { tag: "empty middle", x: 0.7, y: 0.5 },
            { tag: "title", x: 0.15, y: 0.5 },
            { tag: "press action", x: -1, y: -1 }
        ];
    }

    function test_anyPartOfACardConfirmsOnce(data) {
        const sheet = makeSheet({ sheetType: "basic", singleTrackOption: 1, isVideoInput: true });
        openSheet(sheet);
        const card = child(sheet.contentItem, "optionAudio");
        compare(card.Accessible.role, Accessible.Button);
        compare(card.Accessible.name, "Audio");
        if (data.x < 0) {
            card.Accessible.pressAction();
        } else {
            click(card, data.x < 1 ? card.width * data.x : data.x,
                  data.y < 1 ? card.height * data.y : data.y);
        }
        tryCompare(sheet, "visible", false);
        compare(sheet.events.length, 2);
        compare(chosen(sheet), [[1, 1]]);
    }

    // Closing through the registry takes the sheet only, never the popup it
    // was opened over.
    function test_rowLeavesThePopupBelowOpen() {
        const below = createTemporaryObject(popupComponent, testCase);
        below.open();
        tryCompare(below, "opened", true);
        const sheet = makeSheet({ sheetType: "advanced", isVideoInput: false });
        openSheet(sheet);
        click(child(sheet.contentItem, "optionAudioMix"));
        tryCompare(sheet, "visible", false);
        compare(chosen(sheet), [[3, 1]]);
        // Once the registry has let the sheet go.
        tryCompare(PopupRegistry, "presentedCount", 1);
        verify(below.opened);
    }
}
