import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import QuillfernKit.Ui
import QuillfernKit.Result

// Plays one saved file, video or audio, over the whole window. Each opening
// makes a new player that starts at the beginning; closing drops it, which
// stops the sound at once.
Popup {
    id: popup

    // The file to play; nothing plays while it is empty.
    property url fileURL
    // The player of this opening; null while the popup is closed.
    readonly property MediaPlayer player: playback.item ? playback.item.player : null
    readonly property bool isPlaying: player !== null
                                      && player.playbackState === MediaPlayer.PlayingState

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    Component.onCompleted: PopupRegistry.track(popup)

    background: Rectangle {
        color: "black"
    }

    function togglePlayback() {
        if (!popup.player) {
            return;
        }
        if (popup.isPlaying) {
            popup.player.pause();
        } else {
            popup.player.play();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Loader {
            id: playback

            objectName: "playback"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: popup.visible && popup.fileURL.toString().length > 0

            sourceComponent: Item {
                property alias player: mediaPlayer

                VideoOutput {
                    id: videoOutput

                    anchors.fill: parent
                }

                MediaPlayer {
                    id: mediaPlayer

                    source: popup.fileURL
                    videoOutput: videoOutput
                    audioOutput: AudioOutput {}
                    Component.onCompleted: mediaPlayer.play()
                    onErrorOccurred: (error, errorString) => console.warn("Playback failed:",
                                                                          errorString)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12

            IconButton {
                objectName: "playPauseButton"
                source: popup.isPlaying ? "qrc:/QuillfernKit/Result/qml/icons/pause.svg"
                                        : "qrc:/QuillfernKit/Result/qml/icons/play.svg"
                text: popup.isPlaying ? qsTr("Pause") : qsTr("Play")
                tint: "white"
                onClicked: popup.togglePlayback()
            }

            Label {
                objectName: "elapsedLabel"
                text: ViewUtilities.elapsedText(popup.player ? popup.player.position : 0)
                color: "white"
                Accessible.name: text
            }

            Slider {
                objectName: "positionSlider"
                Layout.fillWidth: true
                from: 0
                to: popup.player ? Math.max(popup.player.duration, 0) : 0
                value: popup.player ? popup.player.position : 0
                enabled: popup.player !== null && popup.player.seekable
                Accessible.name: qsTr("Position")
                onMoved: popup.player.position = value
            }

            Label {
                objectName: "durationLabel"
                text: ViewUtilities.elapsedText(popup.player ? popup.player.duration : 0)
                color: "white"
                Accessible.name: text
            }

            IconButton {
                objectName: "closePlayerButton"
                source: "qrc:/QuillfernKit/Result/qml/icons/xmark.circle.svg"
                text: qsTr("Close")
                tint: "white"
                onClicked: popup.close()
            }
        }
    }
}
