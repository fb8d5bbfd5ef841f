import QtQuick

// The separation result screen's place.
ResultPlaceholderPage {
    objectName: "separationResultPage"
    title: qsTr("Separation result")
}
