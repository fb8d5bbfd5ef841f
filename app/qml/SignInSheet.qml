import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui
import QuillfernKit.Server
import Tarnwick

// The one way screens offer the sign-in dialog: a bottom sheet at half the
// window's height that can grow to 0.6, shown while isPresented is true.
// Bind isPresented to the host's flag and clear the flag on hideRequested():
// the dialog's own closing and a press outside or Escape ask for it.
// dismiss() runs once per showing, when the sheet has left the screen,
// however it was closed.
Item {
    id: host

    property bool isPresented: false
    // Whether the dialog offers to go on without signing in.
    property bool showContinueWithoutLogin: false
    readonly property alias sheet: sheet

    signal hideRequested()
    signal dismiss()

    onIsPresentedChanged: host.isPresented ? sheet.open() : sheet.close()
    Component.onCompleted: {
        if (host.isPresented) {
            sheet.open();
        }
    }

    ExternalURLHelper {
        id: links
    }

    BottomSheet {
        id: sheet

        objectName: "signInSheet"
        heightFraction: mediumHeightFraction
        grownHeightFraction: 0.6
        padding: 0

        // Closed by Escape or a press outside while the host still shows it.
        onClosed: {
            if (host.isPresented) {
                host.hideRequested();
            }
        }
        onDismissed: host.dismiss()

        // In a short window the dialog scrolls rather than losing its links.
        Flickable {
            id: scroller

            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: dialogLoader.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            // Made anew for each showing, so every showing starts afresh.
            Loader {
                id: dialogLoader

                objectName: "signInDialogLoader"
                width: scroller.width
                height: Math.max(scroller.height, item ? item.implicitHeight : 0)
                active: sheet.visible
                sourceComponent: SignInDialogView {
                    isContinueWithoutLoginEnabled: host.showContinueWithoutLogin
                    privacyPolicyURL: links.privacyPolicyURL
                    termsOfUseURL: links.termsOfUseURL
                    onCloseRequested: host.hideRequested()
                }
            }
        }
    }
}
