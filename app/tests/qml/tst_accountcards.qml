import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QuillfernKit.Server
import Tarnwick

TestCase {
    id: testCase

    name: "AccountCards"
    when: windowShown
    width: 600
    height: 400

    Component {
        id: profileComponent

        Window {
            property alias card: card

            width: 500
            height: 300
            visible: true

            ProfileCardView {
                id: card

                width: 400
            }
        }
    }

    Component {
        id: loginComponent

        Window {
            property alias card: card

            width: 500
            height: 300
            visible: true

            LoginCardView {
                id: card

                width: 400
            }
        }
    }

    SignalSpy {
        id: loginSpy

        signalName: "loginTap"
    }

    function test_absentTextsShowTheirStandIns() {
        const card = createTemporaryObject(profileComponent, testCase).card;
        compare(findChild(card, "profileName").text, "Unknown User");
        compare(findChild(card, "profileEmail").text, "No email");
        card.fullName = "Ada Example";
        card.email = "ada@example.org";
        compare(findChild(card, "profileName").text, "Ada Example");
        compare(findChild(card, "profileEmail").text, "ada@example.org");
    }

    function test_refusedAvatarAddressesShowThePlaceholder_data() {
        return [
            { tag: "absent", url: "" },
            { tag: "malformed", url: "http//nowhere" },
            { tag: "file", url: "file:///etc/hostname" },
            { tag: "resource", url: "qrc:/Tarnwick/qml/icons/person.fill.svg" },
            { tag: "data", url: "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg'/>" }
        ];
    }

    function test_refusedAvatarAddressesShowThePlaceholder(data) {
        const card = createTemporaryObject(profileComponent, testCase).card;
        card.imageURL = data.url;
        waitForRendering(card);
        const avatar = findChild(card, "avatar");
        compare(avatar.width, 44);
        compare(avatar.height, 44);
        verify(!card.avatarLoaded);
        // Refused addresses never start a download: the placeholder stays.
        const image = findChild(card, "avatarImage");
        verify(image.status !== AvatarImage.Loading);
        verify(!image.hasImage);
    }

    function test_logInRunsOncePerPress() {
        const card = createTemporaryObject(loginComponent, testCase).card;
        loginSpy.target = card;
        loginSpy.clear();
        compare(findChild(card, "loginTitle").text, "You're not logged in");
        const button = findChild(card, "loginButton");
        compare(button.text, "Log In");
        mouseClick(button);
        compare(loginSpy.count, 1);
        mouseClick(button);
        compare(loginSpy.count, 2);
    }
}
