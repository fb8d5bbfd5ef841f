import QtQuick
import QtQuick.Controls

// Stands in for the settings screen: the page the home screen pushes.
Page {
    objectName: "stubSettingsPage"

    property var homeViewModel
}
