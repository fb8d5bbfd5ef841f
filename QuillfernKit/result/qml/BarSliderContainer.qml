import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result

// A whole-number editor of the pitch and speed sheets: an optional title,
// the value as text, "Reset", and the strip between "Minus" and "Plus".
// A drag and each button report the same way: start, the value, end.
ColumnLayout {
    id: container

    property string title
    // The value as text; the owner formats it from its own copy.
    property string label
    // The edited value, seeded by the owner when the container is made.
    property int value: 0
    property int defaultValue: 0
    property int from: 0
    property int to: 0
    property int step: 1
    property int markerBarInterval: 1
    property var labelTextFormatter: value => String(value)
    property color primaryColor: palette.windowText
    property color secondaryColor: palette.placeholderText
    readonly property alias strip: barSlider

    signal slidingStarted()
    signal slidingAction(int value)
    signal slidingEnded()

    function applyButtonValue(newValue) {
        barSlider.model.applyButtonValue(newValue);
    }

    spacing: 4
    Accessible.role: Accessible.Grouping
    Accessible.name: container.title

    RowLayout {
        Layout.fillWidth: true

        Item {
            Layout.preferredWidth: 120
            implicitHeight: titleText.implicitHeight

            Text {
                id: titleText

                anchors.left: parent.left
                visible: container.title.length > 0
                text: container.title
                font.bold: true
                font.pixelSize: 17
                color: container.primaryColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "valueText"
            text: container.label
            font.bold: true
            font.pixelSize: 17
            color: container.primaryColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
        }

        Item {
            Layout.preferredWidth: 120
            implicitHeight: resetButton.implicitHeight

            Button {
                id: resetButton

                objectName: "resetButton"
                anchors.right: parent.right
                text: qsTr("Reset")
                font.pixelSize: 12
                leftPadding: 8
                rightPadding: 8
                topPadding: 6
                bottomPadding: 6
                background: Rectangle {
                    radius: 5
                    color: Qt.rgba(container.primaryColor.r, container.primaryColor.g,
                                   container.primaryColor.b, 0.075)
                }
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: container.applyButtonValue(container.defaultValue)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        IconButton {
            objectName: "minusButton"
            source: "qrc:/QuillfernKit/Result/qml/icons/minus.svg"
            size: 16
            text: qsTr("Minus")
            tint: container.primaryColor
            implicitWidth: 35
            implicitHeight: 35
            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(container.primaryColor.r, container.primaryColor.g,
                               container.primaryColor.b, 0.075)
            }
            onClicked: container.applyButtonValue(
                           Math.min(Math.max(container.value - container.step, container.from),
                                    container.to))
        }

        BarSlider {
            id: barSlider

            Layout.fillWidth: true
            minValue: container.from
            maxValue: container.to
            step: container.step
            markerBarInterval: container.markerBarInterval
            initialValue: container.value
            barColor: Qt.rgba(container.secondaryColor.r, container.secondaryColor.g,
                              container.secondaryColor.b, 0.8)
            markerBarColor: container.secondaryColor
            labelTextFormatter: container.labelTextFormatter
            onSlidingStarted: container.slidingStarted()
            onSlidingAction: value => {
                container.value = value;
                container.slidingAction(container.value);
            }
            onSlidingEnded: container.slidingEnded()
        }

        IconButton {
            objectName: "plusButton"
            source: "qrc:/QuillfernKit/Result/qml/icons/plus.svg"
            size: 16
            text: qsTr("Plus")
            tint: container.primaryColor
            implicitWidth: 35
            implicitHeight: 35
            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(container.primaryColor.r, container.primaryColor.g,
                               container.primaryColor.b, 0.075)
            }
            onClicked: container.applyButtonValue(
                           Math.min(Math.max(container.value + container.step, container.from),
                                    container.to))
        }
    }
}
