import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import iOS_MediaPicker.Import
import SheetTestSupport

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: sheetComponent

        ImportFilesView {
            width: 350
        }
    }

    TestCase {
        id: testCase

        name: "ImportFilesView"
        when: windowShown

        function makeSheet(kind) {
            const view = createTemporaryObject(sheetComponent, root,
                                               {importFilesViewModel: Host.makeSheet(kind)});
            verify(view);
            return view;
        }

        function rowButton(view, index) {
            const row = findChild(view, "importRow" + index);
            verify(row, "row " + index);
            return row;
        }

        function openedDocumentPicker(view, row) {
            mouseClick(rowButton(view, row));
            tryVerify(() => view.pickerCover.opened);
            tryVerify(() => view.pickerEntry && view.pickerEntry.picker);
            const picker = view.pickerEntry.picker;
            verify(picker.dialog, "the files picker shows a file dialog");
            tryVerify(() => picker.dialog.visible);
            return picker;
        }

        function cleanup() {
            Host.clear();
        }

        function test_homeRowsShowTheirLabels() {
            const view = makeSheet("home");
            compare(view.rowsRepeater.count, 3);
            const titles = ["Import from Photos", "Import from Files", "Import from URL"];
            for (let i = 0; i < titles.length; ++i) {
                compare(rowButton(view, i).text, titles[i]);
                compare(rowButton(view, i).Accessible.name, titles[i]);
            }
            verify(!view.pickerCover.visible);
        }

        function test_noOptionsShowNoRows() {
            const view = makeSheet("none");
            compare(view.rowsRepeater.count, 0);
            verify(!findChild(view, "importRow0"));
        }

        function test_filesRowCopiesThePickedFileAndHandsItBack() {
            const view = makeSheet("home");
            const picker = openedDocumentPicker(view, 1);
            compare(Host.analytics, ["iOS_MEDIA_PICKER_CLICK|values|FILES"]);
            compare(picker.dialog.fileMode, FileDialog.OpenFile);

            const picked = Host.makeFile("clip.mp4", "clip bytes");
            // As the dialog does when the user accepts a file.
            picker.dialog.selectedFile = picked;
            picker.dialog.accepted();

            tryCompare(Host.imports, "length", 1, 10000);
            const handed = Host.imports[0];
            compare(handed.length, 1);
            verify(handed[0].toString() !== picked.toString(), "a copy, not the picked file");
            verify(handed[0].toString().endsWith("/clip.mp4"));
            compare(Host.contentOf(handed[0]), "clip bytes");
            verify(Host.isPrivateFolder(Host.folderOf(handed[0])));
            tryVerify(() => !view.pickerCover.visible);
            verify(!view.importFilesViewModel.hasPresentedPicker);
        }

        function test_closingTheFileDialogClosesTheCoverWithoutAPick() {
            const view = makeSheet("home");
            const picker = openedDocumentPicker(view, 1);
            picker.dialog.reject();
            tryVerify(() => !view.pickerCover.visible);
            compare(Host.imports.length, 0);
        }

        function test_severalFilesMayBeChosenWhenTheSheetAllowsIt() {
            const view = makeSheet("several");
            const picker = openedDocumentPicker(view, 0);
            compare(picker.dialog.fileMode, FileDialog.OpenFiles);
            verify(picker.dialog.nameFilters.join(" ").indexOf("*.mp3") >= 0);
            picker.dialog.reject();
        }

        function test_urlRowOpensTheURLImport() {
            const view = makeSheet("home");
            mouseClick(rowButton(view, 2));
            tryVerify(() => view.pickerCover.opened);
            compare(Host.analytics, ["iOS_MEDIA_PICKER_CLICK|values|URL"]);
            tryVerify(() => view.pickerEntry && view.pickerEntry.picker);
            compare(view.pickerEntry.picker.title, "Import from URL");
            view.pickerEntry.picker.closed();
            tryVerify(() => !view.pickerCover.visible);
            compare(Host.imports.length, 0);
        }

        function test_photosRowOpensThePhotoLibrary() {
            const view = makeSheet("home");
            mouseClick(rowButton(view, 0));
            tryVerify(() => view.pickerCover.opened);
            compare(Host.analytics, ["iOS_MEDIA_PICKER_CLICK|values|PHOTOS"]);
            tryVerify(() => view.pickerEntry && view.pickerEntry.picker);
            verify(view.pickerEntry.picker.selectionBar !== undefined, "the library browser");
            view.pickerEntry.picker.closed();
            tryVerify(() => !view.pickerCover.visible);
        }
    }
}
