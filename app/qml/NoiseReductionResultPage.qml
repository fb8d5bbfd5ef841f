import QtQuick

// The noise-reduction result screen's place.
ResultPlaceholderPage {
    objectName: "noiseReductionResultPage"
    title: qsTr("Noise reduction result")
}
