import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result

// A demo card: "Try a demo" over the card's subtitle, the play button and
// seek bar of the sample, and the card's preview choice when it has one.
// Each showing loads the chosen preview paused at its start; choosing
// another preview loads it and plays it; hiding the card pauses it.
Pane {
    id: card

    required property DemoCardViewModel viewModel
    property color primaryColor: "#fe9d00"
    property color textPrimaryColor: palette.windowText
    property color textSecondaryColor: palette.placeholderText
    property color backgroundColor: palette.base
    // The card's player, taken from the view model once the card is made.
    property PlayerViewModel playerVM: null
    readonly property bool playing: playerVM !== null
                                    && playerVM.playerState === PlayerState.PlayerState.play

    // Loads the chosen preview into the player; nothing when the player has no file.
    function loadPreview() {
        if (!playerVM || !playerVM.player) {
            return false;
        }
        playerVM.load(viewModel.getPreviewURL(), false);
        return true;
    }

    function reloadPaused() {
        if (loadPreview()) {
            viewModel.preparePlayer();
        }
    }

    function switchPreview() {
        if (loadPreview()) {
            playerVM.play();
            viewModel.preparePlayer();
        }
    }

    Component.onCompleted: {
        playerVM = viewModel.playerVM;
        if (visible) {
            reloadPaused();
        }
    }
    onVisibleChanged: {
        if (visible) {
            reloadPaused();
        } else if (playerVM) {
            playerVM.pause();
        }
    }

    Connections {
        target: card.viewModel

        function onSelectedModeChanged() {
            card.switchPreview();
        }
    }

    background: Rectangle {
        color: card.backgroundColor
        radius: 18
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "demoHeading"
                text: qsTr("Try a demo")
                font.bold: true
                color: card.textPrimaryColor
                Accessible.name: text
            }

            Label {
                objectName: "demoSubtitle"
                Layout.fillWidth: true
                text: card.viewModel.getViewSubtitle()
                font.pointSize: card.font.pointSize * 0.85
                color: card.textSecondaryColor
                wrapMode: Text.WordWrap
                visible: text.length > 0
                Accessible.name: text
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 16

            IconButton {
                objectName: "demoPlayButton"
                source: card.playing ? Qt.resolvedUrl("icons/pause.circle.svg")
                                     : Qt.resolvedUrl("icons/play.circle.svg")
                text: card.playing ? qsTr("Pause") : qsTr("Play")
                size: 20
                padding: 0
                tint: card.textPrimaryColor
                onClicked: card.playerVM.togglePlayPause()
            }

            AdvancedCustomSlider {
                id: seekBar

                objectName: "demoSeekBar"
                Layout.fillWidth: true
                value: card.playerVM ? card.playerVM.currentTime : 0
                from: 0
                to: card.viewModel.duration
                trackHeight: 6
                trackColor: Qt.rgba(120 / 255, 120 / 255, 128 / 255, 0.2)
                progressColor: card.primaryColor
                thumbColor: "white"
                thumbStrokeColor: card.primaryColor
                shouldScaleThumb: false
                Accessible.name: qsTr("Seek")

                onEditingChanged: fraction => {
                    card.playerVM.pause();
                    card.playerVM.seekBy(fraction * card.playerVM.fileDurationMS);
                }
                onEditingEnded: card.playerVM.play()
            }
        }

        // The preview choice, one segment per label of the card.
        RowLayout {
            objectName: "demoPreviewPicker"
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            spacing: 2
            visible: card.viewModel.previewModeLabels.length > 0
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Preview")

            Repeater {
                model: card.viewModel.previewModeLabels

                RadioButton {
                    id: segmentButton

                    required property int index
                    required property string modelData

                    objectName: "demoPreviewSegment" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: modelData
                    // The segments of the row exclude one another, and
                    // pressing the chosen one leaves it chosen, so the
                    // segment never drifts from the model.
                    checked: index === card.viewModel.selectedModeIndex
                    indicator: null
                    padding: 4
                    Accessible.name: text
                    onClicked: card.viewModel.selectedModeIndex = index

                    contentItem: Label {
                        text: segmentButton.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: card.textPrimaryColor
                        font.bold: segmentButton.checked
                    }

                    background: Rectangle {
                        radius: 8
                        color: segmentButton.checked ? card.palette.button
                                                     : Qt.rgba(120 / 255, 120 / 255, 128 / 255, 0.12)
                        border.width: segmentButton.checked ? 1 : 0
                        border.color: Qt.rgba(120 / 255, 120 / 255, 128 / 255, 0.4)
                    }
                }
            }
        }
    }
}
