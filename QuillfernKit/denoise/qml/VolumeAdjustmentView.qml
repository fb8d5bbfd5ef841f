import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result
import QuillfernKit.Denoise

// The gain of the denoised sound: "Adjust Volume", the gain in percent and a
// slider between a quiet and a loud speaker. Only a drag changes the gain,
// and only its end asks for the boost.
Pane {
    id: panel

    required property VolumeAdjustmentViewModel volumeAdjustmentVM
    readonly property bool isDark: palette.window.hslLightness < 0.5
    readonly property alias slider: slider

    // A drag of the slider has ended.
    signal endGesture()

    padding: 12
    background: Rectangle {
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(palette.windowText, 0.2)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Label {
                objectName: "volumeTitle"
                text: qsTr("Adjust Volume")
                font.pixelSize: 16
                font.weight: Font.Medium
                Accessible.name: text
            }

            Item {
                Layout.fillWidth: true
            }

            Label {
                objectName: "volumePercent"
                text: panel.volumeAdjustmentVM.percentText
                font.pixelSize: 16
                font.weight: Font.Medium
                Accessible.name: text
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconButton {
                source: "qrc:/QuillfernKit/Denoise/qml/icons/speaker.minus.fill.svg"
                text: qsTr("Quieter")
                size: 20
                tint: "gray"
                enabled: false
                Accessible.ignored: true
            }

            AdvancedCustomSlider {
                id: slider

                objectName: "volumeSlider"
                Layout.fillWidth: true
                value: panel.volumeAdjustmentVM.volume
                from: 0
                to: panel.volumeAdjustmentVM.maxVolume
                trackHeight: 8
                shouldScaleThumb: false
                trackColor: panel.isDark ? Qt.alpha("gray", 0.2) : "gray"
                progressColor: "white"
                thumbColor: "white"
                thumbStrokeColor: "transparent"
                Accessible.name: qsTr("Adjust Volume")
                onEditingChanged: fraction => panel.volumeAdjustmentVM.dragTo(fraction)
                onEditingEnded: panel.endGesture()
            }

            IconButton {
                source: "qrc:/QuillfernKit/Denoise/qml/icons/speaker.plus.fill.svg"
                text: qsTr("Louder")
                size: 20
                tint: "gray"
                enabled: false
                Accessible.ignored: true
            }
        }
    }
}
