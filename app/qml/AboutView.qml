import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick

// The about page: who made the program and which version it is, how to reach
// support, and the notice for the FFmpeg libraries it uses.
Page {
    id: page

    // "Back" was pressed; the host takes the page away.
    signal backRequested()

    title: qsTr("About")

    background: Rectangle {
        color: page.palette.alternateBase
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            IconButton {
                objectName: "backButton"
                source: "qrc:/QuillfernKit/Ui/qml/icons/back.svg"
                text: qsTr("Back")
                onClicked: page.backRequested()
            }
            Label {
                Layout.fillWidth: true
                text: page.title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Keeps the title centred.
            Item {
                Layout.preferredWidth: 40
            }
        }
    }

    AboutViewModel {
        id: viewModel
    }

    component Card: Rectangle {
        id: cardFrame

        default property alias content: column.data

        width: parent.width
        implicitHeight: column.implicitHeight + 24
        radius: 10
        color: AppColors.secondaryBackground

        ColumnLayout {
            id: column

            x: 12
            y: 12
            width: Math.max(cardFrame.width - 24, 0)
            spacing: 5
        }
    }

    component Text15: Label {
        font.pixelSize: 15
        color: page.palette.placeholderText
        Accessible.name: text
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        anchors.margins: 20
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn

        Column {
            width: scroll.availableWidth
            spacing: 20

            Card {
                RowLayout {
                    spacing: 14

                    Image {
                        objectName: "appIcon"
                        Layout.preferredWidth: 90
                        Layout.preferredHeight: 90
                        sourceSize: Qt.size(90, 90)
                        // The program's icon, as installed for the desktop.
                        source: "../desktop/tarnwick.svg"
                    }
                    ColumnLayout {
                        spacing: 5

                        Label {
                            objectName: "appTitle"
                            text: qsTr("Tarnwick")
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                            Accessible.name: text
                        }
                        Text15 {
                            objectName: "versionText"
                            text: viewModel.versionText
                        }
                        RowLayout {
                            spacing: 5

                            Text15 {
                                text: qsTr("Developed by: ")
                            }
                            Text15 {
                                objectName: "developerName"
                                text: qsTr("Tarnwick Developers")
                                color: AppColors.appPrimary
                            }
                        }
                    }
                }
            }

            Card {
                Label {
                    text: qsTr("Customer Support")
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    Accessible.name: text
                }
                RowLayout {
                    spacing: 5

                    Text15 {
                        text: qsTr("Email: ")
                    }
                    Text15 {
                        text: "support@tarnwick.org"
                        color: "#007AFF"
                    }
                }
                RowLayout {
                    spacing: 5

                    Text15 {
                        text: qsTr("Website: ")
                    }
                    Text15 {
                        text: "https://tarnwick.org"
                        color: "#007AFF"
                    }
                }
            }

            Card {
                Label {
                    text: qsTr("Third Party Library")
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    Accessible.name: text
                }
                Text15 {
                    objectName: "ffmpegNotice"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: viewModel.ffmpegNotice
                }
            }
        }
    }
}
