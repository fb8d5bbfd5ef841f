import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result

// What to export from a finished separation. The basic form is for one stem
// and offers it as video or audio; the advanced form offers the vocals, the
// instruments, both as separate files or their mix, in the media type the
// picker shows (a video input only: an audio input exports audio). A row
// closes the sheet and then reports the choice; the close button only closes.
BottomSheet {
    id: sheet

    // "basic" for one stem, "advanced" for the whole result.
    property string sheetType: "advanced"
    // The basic form's stem: 0 vocals, 1 instruments.
    property int singleTrackOption: 0
    // The separation input is a video.
    property bool isVideoInput: false
    // The media type the advanced form reports; every opening starts again
    // from the input's kind.
    property int selectedExportMediaType: mediaAudio

    readonly property bool isBasic: sheetType === "basic"
    readonly property bool showsMediaPicker: !isBasic && isVideoInput
    // The values the sheet reports: positions in the export option's and
    // the media type's enumerations.
    readonly property int optionVocals: 0
    readonly property int optionInstruments: 1
    readonly property int optionBoth: 2
    readonly property int optionMix: 3
    readonly property int mediaVideo: 0
    readonly property int mediaAudio: 1
    readonly property var basicRows: [
        { value: mediaVideo, title: qsTr("Video"), icon: "video.fill" },
        { value: mediaAudio, title: qsTr("Audio"), icon: "music.note" }
    ]
    readonly property var advancedRows: [
        { value: optionVocals, title: qsTr("Vocals"), icon: "mic.fill" },
        { value: optionInstruments, title: qsTr("Instruments"), icon: "music.note" },
        { value: optionBoth, title: qsTr("Separated Tracks"), icon: "doc.on.doc" },
        { value: optionMix, title: qsTr("Audio Mix"), icon: "slider.horizontal.3" }
    ]

    // The sheet is about to close itself, by its close button or a row.
    signal dismissRequested()
    // A row was chosen; sent after the sheet has asked to close.
    signal exportChosen(int option, int mediaType)

    // Tall enough for its rows, at most the whole window.
    heightFraction: parent && parent.height > 0
                    ? Math.min(largeHeightFraction,
                               (content.implicitHeight + topPadding + bottomPadding) / parent.height)
                    : mediumHeightFraction

    onAboutToShow: sheet.selectedExportMediaType = sheet.isVideoInput ? sheet.mediaVideo
                                                                      : sheet.mediaAudio

    function closeSheet() {
        sheet.dismissRequested();
        sheet.close();
        PopupRegistry.dismissTopmost();
    }

    // A row's value: the media type of a basic row, the option of an advanced one.
    function choose(value) {
        sheet.closeSheet();
        if (sheet.isBasic) {
            sheet.exportChosen(sheet.singleTrackOption === 1 ? sheet.optionInstruments
                                                             : sheet.optionVocals,
                               value);
        } else {
            sheet.exportChosen(value, sheet.selectedExportMediaType);
        }
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 8

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            Layout.bottomMargin: 20
            text: qsTr("Export Options")
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Label {
            objectName: "mediaTypeLabel"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("Media Type:")
            font.pixelSize: 15
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignLeft
            Accessible.name: text
        }

        RowLayout {
            objectName: "mediaTypePicker"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: sheet.showsMediaPicker
            spacing: 0

            ButtonGroup {
                id: mediaGroup
            }

            Repeater {
                model: [
                    { value: sheet.mediaVideo, title: qsTr("Video"), name: "videoMediaButton" },
                    { value: sheet.mediaAudio, title: qsTr("Audio"), name: "audioMediaButton" }
                ]

                Button {
                    required property var modelData

                    objectName: modelData.name
                    Layout.fillWidth: true
                    text: modelData.title
                    checkable: true
                    checked: sheet.selectedExportMediaType === modelData.value
                    ButtonGroup.group: mediaGroup
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: sheet.selectedExportMediaType = modelData.value
                }
            }
        }

        ColumnLayout {
            objectName: "optionList"
            Layout.fillWidth: true
            Layout.topMargin: sheet.isBasic ? 10 : 0
            spacing: 0

            Repeater {
                model: sheet.isBasic ? sheet.basicRows : sheet.advancedRows

                ExportOptionCardView {
                    required property var modelData

                    objectName: "option" + modelData.title.replace(/ /g, "")
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    iconSource: "qrc:/QuillfernKit/Result/qml/icons/" + modelData.icon + ".svg"
                    title: modelData.title
                    onConfirmed: sheet.choose(modelData.value)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    IconButton {
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        source: "qrc:/QuillfernKit/Result/qml/icons/xmark.circle.svg"
        text: qsTr("Close")
        tint: Qt.rgba(0.5, 0.5, 0.5, 0.5)
        onClicked: sheet.closeSheet()
    }
}
