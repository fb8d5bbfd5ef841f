import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import QtMultimedia
import Qt5Compat.GraphicalEffects as Effects
import QuillfernKit.Ui
import QuillfernKit.Result

// The preview of a finished separation: the input's picture (nothing for an
// audio input), one row per stem with its waveform, fader, mute and export
// buttons, and the playback card with the seek bar and the transport. The
// stems play mixed live in the mixer; the input plays muted beside them in
// the player, whose state drives play/pause and the skips. Every control
// that starts, stops or moves playback acts on both, the mixer first.
Item {
    id: preview

    required property QuillfernScreenFactory factory
    readonly property QuillfernManager manager: factory ? factory.manager : null
    readonly property AudioMixerEngine mixer: factory ? factory.audioMixer : null
    readonly property PlayerViewModel playerVM: factory ? factory.playerVM : null
    // The input's kind, as the manager knows it from the job.
    property bool isVideo: manager ? manager.isVideo : false
    readonly property bool isPlaying: playerVM !== null && playerVM.playerState === PlayerState.PlayerState.play
    // The picture waits while the speed changes during playback.
    property bool shouldShowVideoLoading: false
    readonly property color accentColor: ViewUtilities.color("#ff5e59")
    readonly property color vocalsTint: Qt.rgba(249 / 255, 103 / 255, 98 / 255, 1)
    readonly property color instrumentsTint: Qt.rgba(255 / 255, 48 / 255, 101 / 255, 1)
    readonly property color primaryColor: palette.windowText
    readonly property color secondaryColor: palette.placeholderText
    readonly property alias pitchSheet: pitchSheet
    readonly property alias speedSheet: speedSheet

    // The values exportRequested carries: the export option's and the media
    // type's enumerations.
    readonly property int exportOptionVocals: 0
    readonly property int exportOptionInstruments: 1
    readonly property int exportMediaVideo: 0
    readonly property int exportMediaAudio: 1

    // A stem or the result is to be exported in this form.
    signal exportRequested(int option, int mediaType)
    // A stem of a video input is to be offered in the basic export sheet:
    // 0 vocals, 1 instruments.
    signal exportSheetRequested(int singleTrackOption)

    // A file URL of a local path; "#", "?" and "%" stay part of the name.
    function fileUrl(path) {
        if (!path || path.length === 0) {
            return "";
        }
        return "file://" + path.split("/").map(encodeURIComponent).join("/");
    }

    function playPreview() {
        preview.mixer.play();
        preview.playerVM.play();
    }

    // Both engines to a position, paused; the player seeks before it pauses.
    function seekPreview(milliseconds) {
        preview.mixer.pause();
        preview.mixer.seek(milliseconds);
        preview.playerVM.seekBy(milliseconds);
        preview.playerVM.pause();
    }

    function togglePlayPause() {
        if (preview.playerVM.playerState === PlayerState.PlayerState.play) {
            preview.mixer.pause();
            preview.playerVM.pause();
            return;
        }
        if (preview.playerVM.playerState === PlayerState.PlayerState.finish) {
            preview.mixer.seek(0);
            preview.playerVM.seekBy(0);
        }
        preview.playPreview();
    }

    // Ten seconds from the player's position, out-of-range targets clamped
    // by the engines; the preview plays afterwards.
    function skip(milliseconds) {
        preview.mixer.pause();
        const target = preview.playerVM.currentTime + milliseconds;
        preview.mixer.seek(target);
        preview.playerVM.seekBy(target);
        preview.playPreview();
    }

    function skipBackward() {
        preview.skip(-10000);
    }

    function skipForward() {
        preview.skip(10000);
    }

    function applyVolume(controls, isVocals) {
        if (isVocals) {
            preview.mixer.vocalsVolume = controls.volume;
        } else {
            preview.mixer.instrumentsVolume = controls.volume;
        }
    }

    function faderChanged(controls, isVocals, value) {
        controls.volume = value;
        preview.applyVolume(controls, isVocals);
    }

    // At 0 the remembered volume keeps its earlier value.
    function faderEnded(controls, isVocals) {
        if (controls.volume > 0) {
            controls.lastUnmutedVolume = controls.volume;
            preview.applyVolume(controls, isVocals);
        }
    }

    function toggleMute(controls, isVocals) {
        controls.isMuted = !controls.isMuted;
        preview.applyVolume(controls, isVocals);
    }

    // A video input offers the stem as video or audio; an audio input
    // exports its audio at once.
    function exportStem(isVocals) {
        if (preview.isVideo) {
            preview.exportSheetRequested(isVocals ? 0 : 1);
        } else {
            preview.exportRequested(isVocals ? preview.exportOptionVocals
                                             : preview.exportOptionInstruments,
                                    preview.exportMediaAudio);
        }
    }

    // The picture stands at the stems' position while the speed changes.
    function speedEditingStarted() {
        preview.mixer.updateCurrentDuration();
        preview.playerVM.seekBy(preview.mixer.currentDuration);
        if (preview.mixer.playerState === PlayerState.PlayerState.play) {
            preview.shouldShowVideoLoading = true;
            preview.playerVM.pause();
        }
    }

    function speedEditingEnded() {
        preview.playerVM.rate = preview.mixer.speed / 100;
        preview.mixer.updateCurrentDuration();
        preview.playerVM.seekBy(preview.mixer.currentDuration);
        if (preview.mixer.playerState === PlayerState.PlayerState.play) {
            preview.shouldShowVideoLoading = false;
            preview.playerVM.play();
        }
    }

    function attachVideoOutput() {
        if (preview.isVideo && preview.playerVM && preview.playerVM.player) {
            preview.playerVM.player.videoOutput = videoOutput;
        }
    }

    onIsVideoChanged: attachVideoOutput()
    Component.onCompleted: attachVideoOutput()
    // The player outlives the picture's view: it lets go of it first.
    Component.onDestruction: {
        if (preview.playerVM && preview.playerVM.player
                && preview.playerVM.player.videoOutput === videoOutput) {
            preview.playerVM.player.videoOutput = null;
        }
    }

    // The glow behind everything, drawn once: a disc fading out before the
    // edges of its item, so no edge of it shows.
    Shape {
        id: glow

        objectName: "glow"
        readonly property real side: Math.min(width, height)

        anchors.fill: parent
        layer.enabled: true

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.width / 2
                centerY: glow.height / 2
                centerRadius: glow.side / 2
                focalX: centerX
                focalY: centerY
                GradientStop {
                    position: 0
                    color: Qt.rgba(253 / 255, 53 / 255, 90 / 255, 0.5)
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }
            startX: 0
            startY: 0
            PathLine { x: glow.width; y: 0 }
            PathLine { x: glow.width; y: glow.height }
            PathLine { x: 0; y: glow.height }
            PathLine { x: 0; y: 0 }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The media area: the picture of a video input.
        Item {
            objectName: "mediaArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.fill: parent
                anchors.margins: 20
                visible: preview.isVideo
                radius: 12
                color: Qt.rgba(0, 0, 0, 0.25)

                VideoOutput {
                    id: videoOutput

                    objectName: "videoOutput"
                    anchors.fill: parent
                    visible: !preview.shouldShowVideoLoading
                    fillMode: VideoOutput.PreserveAspectFit
                    // Rounded corners by a mask that is drawn once.
                    layer.enabled: preview.isVideo
                    layer.effect: Effects.OpacityMask {
                        maskSource: cornerMask
                    }
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Video")
                }

                Rectangle {
                    id: cornerMask

                    anchors.fill: parent
                    radius: 12
                    visible: false
                    layer.enabled: true
                }

                BusyIndicator {
                    objectName: "videoLoading"
                    anchors.centerIn: parent
                    running: preview.shouldShowVideoLoading
                    visible: running
                    Accessible.name: qsTr("Loading")
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                objectName: "stemPanel"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 28
                spacing: preview.isVideo ? 12 : 24

                StemSection {
                    objectName: "vocalsRow"
                    Layout.fillWidth: true
                    isVocals: true
                    controls: preview.manager ? preview.manager.vocalAudioControlsViewModel : null
                    outputPath: preview.manager ? preview.manager.vocalOutputPath : ""
                    tint: preview.vocalsTint
                    iconSource: "qrc:/QuillfernKit/Result/qml/icons/mic.fill.svg"
                }

                StemSection {
                    objectName: "instrumentsRow"
                    Layout.fillWidth: true
                    isVocals: false
                    controls: preview.manager ? preview.manager.instrumentsAudioControlsViewModel
                                              : null
                    outputPath: preview.manager ? preview.manager.musicOutputPath : ""
                    tint: preview.instrumentsTint
                    iconSource: "qrc:/QuillfernKit/Result/qml/icons/music.note.svg"
                }
            }

            // The playback card.
            Rectangle {
                objectName: "playbackCard"
                Layout.fillWidth: true
                implicitHeight: card.implicitHeight + 20 + 17
                color: Qt.rgba(1, 1, 1, 0.12)
                radius: 16
                border.width: 1.5
                border.color: Qt.rgba(0.33, 0.33, 0.34, 0.3)

                // Square bottom corners.
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: parent.radius
                    color: parent.color
                }

                ColumnLayout {
                    id: card

                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    anchors.topMargin: 20
                    anchors.bottomMargin: 17
                    spacing: 12

                    SeekbarSliderContainer {
                        objectName: "seekBar"
                        Layout.fillWidth: true
                        value: preview.mixer ? preview.mixer.currentDuration : 0
                        total: preview.mixer ? preview.mixer.fileDuration : 0
                        secondaryColor: preview.secondaryColor
                        onEditingChanged: value => preview.seekPreview(value)
                        onEditingEnded: preview.playPreview()
                    }

                    RowLayout {
                        objectName: "transport"
                        Layout.fillWidth: true
                        spacing: 0

                        IconButton {
                            objectName: "speedButton"
                            source: "qrc:/QuillfernKit/Result/qml/icons/gauge.svg"
                            size: 24
                            text: qsTr("Speed")
                            tint: preview.mixer && preview.mixer.speed !== 100 ? preview.accentColor
                                                                               : preview.primaryColor
                            onClicked: speedSheet.open()
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        RowLayout {
                            spacing: 40

                            IconButton {
                                objectName: "skipBackButton"
                                source: "qrc:/QuillfernKit/Result/qml/icons/gobackward.10.svg"
                                size: 30
                                text: qsTr("Skip Back")
                                tint: preview.primaryColor
                                onClicked: preview.skipBackward()
                            }

                            IconButton {
                                objectName: "playButton"
                                source: preview.isPlaying ? "qrc:/QuillfernKit/Result/qml/icons/pause.svg"
                                                          : "qrc:/QuillfernKit/Result/qml/icons/play.svg"
                                size: 32
                                text: preview.isPlaying ? qsTr("Pause") : qsTr("Play")
                                tint: preview.primaryColor
                                onClicked: preview.togglePlayPause()
                            }

                            IconButton {
                                objectName: "skipForwardButton"
                                source: "qrc:/QuillfernKit/Result/qml/icons/goforward.10.svg"
                                size: 30
                                text: qsTr("Skip Forward")
                                tint: preview.primaryColor
                                onClicked: preview.skipForward()
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        IconButton {
                            objectName: "pitchButton"
                            source: "qrc:/QuillfernKit/Result/qml/icons/tuningfork.svg"
                            size: 24
                            text: qsTr("Pitch")
                            tint: preview.mixer && (preview.mixer.vocalsPitch !== 0
                                                    || preview.mixer.instrumentsPitch !== 0)
                                  ? preview.accentColor : preview.primaryColor
                            onClicked: pitchSheet.open()
                        }
                    }
                }
            }
        }
    }

    PitchSheet {
        id: pitchSheet

        objectName: "pitchSheet"
        mixer: preview.mixer
    }

    SpeedSheet {
        id: speedSheet

        objectName: "speedSheet"
        mixer: preview.mixer
        onEditingStarted: preview.speedEditingStarted()
        onEditingEnded: preview.speedEditingEnded()
    }

    // One stem: its title, its waveform when the stem is there, and its
    // volume row, grouped under the title.
    component StemSection: ColumnLayout {
        id: section

        property bool isVocals: true
        property AudioMixControlsViewModel controls
        property string outputPath
        property color tint
        property url iconSource
        readonly property alias waveformBox: waveformBox
        readonly property alias volumeRow: volumeRow

        spacing: preview.isVideo ? 9 : 16
        Accessible.role: Accessible.Grouping
        Accessible.name: controls ? controls.title : ""

        Label {
            text: section.controls ? section.controls.title : ""
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        StemWaveform {
            id: waveformBox

            objectName: "waveformBox"
            Layout.fillWidth: true
            Layout.preferredHeight: preview.isVideo ? 45 : 60
            visible: section.outputPath.length > 0
            audioURL: preview.fileUrl(section.outputPath)
            position: preview.mixer ? preview.mixer.currentDuration : 0
            volumeMultiplier: section.controls ? section.controls.volume : 1
            tintColor: section.tint
            waveColor: preview.secondaryColor
            onEditingChanged: position => preview.seekPreview(position)
            onEditingEnded: preview.playPreview()
        }

        VolumeSliderContainer {
            id: volumeRow

            objectName: "volumeRow"
            Layout.fillWidth: true
            volume: section.controls ? section.controls.volume : 0
            iconSource: section.iconSource
            primaryColor: preview.primaryColor
            secondaryColor: preview.secondaryColor
            onEditingChanged: value => preview.faderChanged(section.controls, section.isVocals, value)
            onEditingEnded: preview.faderEnded(section.controls, section.isVocals)
            onIconPressed: preview.toggleMute(section.controls, section.isVocals)
            onExportPressed: preview.exportStem(section.isVocals)
        }
    }
}
