import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QuillfernKit.Separation

// The card in the middle of the progress screen: a ring with the share done
// inside, which turns into a check mark or a cross once the work ends, and
// the model's title and line under it. Only reads the model.
Column {
    id: card

    required property ProgressScreenViewModel viewModel

    readonly property bool failed: viewModel.isProcessFailed
    readonly property bool done: viewModel.isProcessDone
    readonly property color redColor: "#ff3b30"
    readonly property color greenColor: "#34c759"
    readonly property color blueColor: "#007aff"
    readonly property color secondaryColor: Qt.alpha(palette.windowText, 0.6)
    readonly property color outcomeColor: failed ? redColor : (done ? greenColor : secondaryColor)
    readonly property string percentText: card.wholePercent(viewModel.currentProgress)

    // The whole percentage of a fraction, cut towards zero (0.999 gives 99%)
    // and reckoned in single precision; a fraction that is not a number
    // reads 0%, a huge one is limited first. Never clamped to 100%.
    function wholePercent(fraction) {
        if (!isFinite(fraction)) {
            return "0%";
        }
        const largest = 1e13;
        const limited = Math.fround(Math.max(-largest, Math.min(largest, fraction)));
        return Math.trunc(Math.fround(limited * 100)) + "%";
    }

    spacing: 12

    Item {
        id: ring

        readonly property real lineWidth: 12
        readonly property real radius: (width - lineWidth) / 2
        // The arc's sweep follows the share done, eased.
        property real shownProgress: Math.max(0, Math.min(1, card.viewModel.currentProgress))

        objectName: "progressRing"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(120, card.width)
        height: width

        Behavior on shownProgress {
            NumberAnimation {
                duration: 250
                easing.type: Easing.InOutQuad
            }
        }

        Shape {
            objectName: "progressTrack"
            anchors.fill: parent

            ShapePath {
                fillColor: "transparent"
                strokeColor: card.failed ? card.redColor
                                         : (card.done ? card.greenColor
                                                      : Qt.alpha(card.secondaryColor, 0.5))
                strokeWidth: ring.lineWidth
                capStyle: ShapePath.FlatCap

                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.radius
                    radiusY: ring.radius
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }

        // A cross after a failure, a check mark after success; hidden while the work runs.
        Shape {
            id: outcomeIcon

            readonly property real side: Math.min(64, ring.width - 2 * ring.lineWidth - 16)
            readonly property real originX: (ring.width - side) / 2
            readonly property real originY: (ring.height - side) / 2

            objectName: "outcomeIcon"
            anchors.fill: parent
            visible: card.failed || card.done
            Accessible.role: Accessible.Graphic
            Accessible.name: card.failed ? qsTr("Failed") : qsTr("Done")

            ShapePath {
                fillColor: "transparent"
                strokeColor: card.outcomeColor
                strokeWidth: 6
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                // Two strokes of a cross, or the two legs of a check mark.
                PathSvg {
                    path: {
                        const l = outcomeIcon.originX;
                        const t = outcomeIcon.originY;
                        const s = outcomeIcon.side;
                        if (card.failed) {
                            return `M ${l + s * 0.15} ${t + s * 0.15} L ${l + s * 0.85} ${t + s * 0.85}`
                                 + ` M ${l + s * 0.85} ${t + s * 0.15} L ${l + s * 0.15} ${t + s * 0.85}`;
                        }
                        return `M ${l + s * 0.1} ${t + s * 0.55} L ${l + s * 0.4} ${t + s * 0.82}`
                             + ` L ${l + s * 0.92} ${t + s * 0.2}`;
                    }
                }
            }
        }

        // The arc from the top, clockwise, with the percentage inside; hidden once the work ends.
        Item {
            objectName: "progressArc"
            anchors.fill: parent
            visible: !(card.failed || card.done)

            Shape {
                anchors.fill: parent

                ShapePath {
                    fillColor: "transparent"
                    strokeColor: card.blueColor
                    strokeWidth: ring.lineWidth
                    capStyle: ShapePath.RoundCap

                    PathAngleArc {
                        centerX: ring.width / 2
                        centerY: ring.height / 2
                        radiusX: ring.radius
                        radiusY: ring.radius
                        startAngle: -90
                        sweepAngle: 360 * ring.shownProgress
                    }
                }
            }

            Label {
                objectName: "percentLabel"
                anchors.centerIn: parent
                width: ring.width - 2 * ring.lineWidth - 8
                horizontalAlignment: Text.AlignHCenter
                text: card.percentText
                font.pixelSize: 17
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                Accessible.name: text
            }
        }
    }

    Column {
        width: card.width
        spacing: 8

        Label {
            objectName: "titleLabel"
            width: parent.width
            topPadding: 6
            horizontalAlignment: Text.AlignHCenter
            text: card.viewModel.title
            font.pixelSize: 17
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            Accessible.name: text
        }

        Label {
            objectName: "subtitleLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.viewModel.subtitle
            font.pixelSize: 15
            color: card.secondaryColor
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }
}
