import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import QuillfernKit.Ui
import Tarnwick

// Plays one file, audio or video, as soon as it shows: play and pause, a
// seek bar with the elapsed time and the length, and "Close". Made for one
// showing; its player goes with it.
BottomSheet {
    id: playerSheet

    property url source
    readonly property QtObject playerViewModel: playback.playerViewModel
    readonly property bool failed: playback.failed

    heightFraction: 0.8

    function timeText(milliseconds) {
        const seconds = Math.floor(Math.max(0, milliseconds) / 1000);
        const minutes = Math.floor(seconds / 60);
        return String(minutes).padStart(2, "0") + ":" + String(seconds % 60).padStart(2, "0");
    }

    PlayerSheetModel {
        id: playback
        source: playerSheet.source
    }

    onOpened: {
        if (playerViewModel) {
            playerViewModel.player.videoOutput = videoOutput;
            playerViewModel.play();
        }
    }
    onAboutToHide: {
        if (playerViewModel) {
            playerViewModel.pause();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Item { Layout.fillWidth: true }

            Button {
                objectName: "close"
                text: qsTr("Close")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                onClicked: playerSheet.close()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VideoOutput {
                id: videoOutput
                anchors.fill: parent
                visible: !playerSheet.failed
            }

            Label {
                anchors.centerIn: parent
                visible: playerSheet.failed
                text: qsTr("This file can't be played.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: !playerSheet.failed

            IconButton {
                objectName: "playPause"
                text: playback.playing ? qsTr("Pause") : qsTr("Play")
                source: playback.playing ? "icons/pause.svg" : "icons/play.svg"
                onClicked: playerSheet.playerViewModel.togglePlayPause()
            }

            Label {
                objectName: "elapsed"
                text: playerSheet.timeText(playerSheet.playerViewModel
                                           ? playerSheet.playerViewModel.currentTime : 0)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Slider {
                id: seekBar

                objectName: "seekBar"
                Layout.fillWidth: true
                from: 0
                to: playerSheet.playerViewModel ? playerSheet.playerViewModel.fileDurationMS : 0

                Binding on value {
                    when: !seekBar.pressed
                    value: playerSheet.playerViewModel ? playerSheet.playerViewModel.currentTime : 0
                }

                Accessible.name: qsTr("Position")
                onMoved: playerSheet.playerViewModel.seekTo(value)
            }

            Label {
                objectName: "length"
                text: playerSheet.timeText(seekBar.to)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
