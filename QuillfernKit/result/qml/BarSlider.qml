import QtQuick
import QuillfernKit.Result

// The ruler-like strip of the pitch and speed sheets: one bar per value,
// the bar under the centre line is the selected one. A person drags the
// strip; when it comes to rest it snaps so that the nearest bar sits at the
// centre. Marker bars are taller and carry a label underneath.
Item {
    id: strip

    property alias minValue: sliderModel.minValue
    property alias maxValue: sliderModel.maxValue
    property alias step: sliderModel.step
    property alias markerBarInterval: sliderModel.markerBarInterval
    // The value to show selected; a change from outside moves the strip silently.
    property int initialValue: 0
    property color barColor: Qt.rgba(0.5, 0.5, 0.5, 0.8)
    property color markerBarColor: "gray"
    property color indicatorBarColor: "#007aff"
    property real barWidth: 1.5
    property real barHeight: 16
    property real spacing: 10
    property var labelTextFormatter: value => String(value)
    readonly property alias model: sliderModel
    readonly property alias listView: list
    readonly property real cellWidth: barWidth + 0.5
    readonly property real pitch: cellWidth + spacing
    property bool initialLayoutDone: false

    signal slidingStarted()
    signal slidingAction(int value)
    signal slidingEnded()

    function contentXFor(index) {
        return index * strip.pitch + strip.cellWidth / 2 - list.width / 2;
    }

    function centredIndex() {
        return sliderModel.centredIndex(list.contentX + list.width / 2, strip.cellWidth / 2,
                                        strip.pitch);
    }

    function showIndex(index) {
        snap.stop();
        list.contentX = strip.contentXFor(index);
    }

    function showValue(value) {
        if (sliderModel.setSelectedValue(value)) {
            strip.showIndex(sliderModel.currentSelectedIndex);
        }
    }

    function selectInitialValue() {
        if (strip.initialLayoutDone || list.width <= 0 || sliderModel.values.length === 0) {
            return;
        }
        strip.initialLayoutDone = true;
        const index = sliderModel.indexOfValue(strip.initialValue);
        if (index >= 0) {
            sliderModel.setSelectedValue(strip.initialValue);
            strip.showIndex(index);
        } else {
            strip.showIndex(0);
        }
    }

    implicitHeight: barHeight + 60
    implicitWidth: 300
    clip: true

    onInitialValueChanged: {
        if (strip.initialLayoutDone && sliderModel.indexOfValue(strip.initialValue) !== sliderModel.currentSelectedIndex) {
            strip.showValue(strip.initialValue);
        }
    }
    Component.onCompleted: selectInitialValue()

    BarSliderModel {
        id: sliderModel

        onValuesChanged: strip.selectInitialValue()
        onSlidingStarted: strip.slidingStarted()
        onSlidingAction: value => strip.slidingAction(value)
        onSlidingEnded: strip.slidingEnded()
    }

    ListView {
        id: list

        objectName: "barStrip"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        orientation: ListView.Horizontal
        spacing: strip.spacing
        // Lets the first and the last bar reach the centre.
        leftMargin: width / 2 - strip.cellWidth / 2
        rightMargin: width / 2 - strip.cellWidth / 2
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 3000
        model: sliderModel.values
        interactive: true

        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Value")

        onWidthChanged: {
            if (!strip.initialLayoutDone) {
                strip.selectInitialValue();
            } else {
                strip.showIndex(sliderModel.currentSelectedIndex);
            }
        }
        onDraggingChanged: {
            if (dragging) {
                sliderModel.beginSlide();
            }
        }
        // Placing the strip from outside keeps the selection it was placed at;
        // a person's drag, its fling and the snap move it.
        onContentXChanged: {
            if (strip.initialLayoutDone && (list.moving || snap.running)) {
                sliderModel.scrolledTo(strip.centredIndex());
            }
        }
        onLeftMarginChanged: {
            if (strip.initialLayoutDone) {
                strip.showIndex(sliderModel.currentSelectedIndex);
            }
        }
        onMovementEnded: {
            const index = strip.centredIndex();
            if (index >= 0) {
                snap.to = strip.contentXFor(index);
                snap.restart();
            }
            sliderModel.endSlide();
        }

        delegate: Item {
            required property int index
            required property int modelData
            readonly property bool marker: sliderModel.isMarkerValue(modelData)

            width: strip.cellWidth
            height: strip.barHeight + 60

            Rectangle {
                readonly property real barW: parent.marker ? strip.barWidth + 0.5 : strip.barWidth
                readonly property real barH: parent.marker ? strip.barHeight + 5 : strip.barHeight

                x: parent.width / 2 - barW / 2
                y: parent.height - 30 - barH
                width: barW
                height: barH
                radius: barW / 2
                color: parent.marker ? strip.markerBarColor : strip.barColor
            }

            Text {
                visible: parent.marker
                x: parent.width / 2 - 15
                y: parent.height - 30
                width: 30
                height: 30
                horizontalAlignment: Text.AlignHCenter
                text: visible ? strip.labelTextFormatter(parent.modelData) : ""
                font.pixelSize: 11
                color: strip.markerBarColor
            }
        }
    }

    NumberAnimation {
        id: snap

        target: list
        property: "contentX"
        duration: 150
        easing.type: Easing.OutQuad
    }

    // The centre line.
    Rectangle {
        anchors.centerIn: parent
        width: strip.barWidth
        height: strip.barHeight + 20
        radius: width / 2
        color: strip.indicatorBarColor
    }
}
