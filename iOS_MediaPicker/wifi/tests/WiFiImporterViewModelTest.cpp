#include "WiFiImporterViewModel.h"
#include "UploadTestClient.h"

#include <QtWait.h>
#include <TestEnvironment.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using iOS_MediaPicker::WiFiArrivalListModel;
using iOS_MediaPicker::WiFiImporterViewModel;
using iOS_MediaPicker::Test::UploadTestClient;
using TarnwickTest::TempFolder;
using TarnwickTest::waitUntil;

namespace {

class WiFiImporter : public testing::Test
{
protected:
    void SetUp() override
    {
        viewModel.setBindAddress(QStringLiteral("127.0.0.1"));
        viewModel.setReceivedFolder(folder());
    }

    QString folder() const
    {
        return QDir(QString::fromStdString(temp.path().string())).filePath("in");
    }
    uint16_t port() const { return static_cast<uint16_t>(QUrl(viewModel.address()).port()); }

    QByteArray uploadRequest(const UploadTestClient &client, const QByteArray &name,
                             const QByteArray &content) const
    {
        return client.upload(client.authorization("POST", "/upload", viewModel.pin().toLatin1(),
                                                  client.newNonce(), 1),
                             name, content);
    }

    TempFolder temp;
    WiFiImporterViewModel viewModel{{"mp3", "mov"}};
};

TEST_F(WiFiImporter, HandsBackOnlySelectedCompleteFilesAfterThePortClosed)
{
    viewModel.start();
    ASSERT_EQ(viewModel.phase(), WiFiImporterViewModel::Phase::Waiting);
    const UploadTestClient client(port());
    WiFiArrivalListModel *arrivals = viewModel.arrivals();

    ASSERT_EQ(client.send(uploadRequest(client, "one.mp3", "first")).status, 200);
    const QByteArray dropped = uploadRequest(client, "two.mov", QByteArray(100000, 'x'));
    client.sendAndDrop(dropped, dropped.size() / 2);
    ASSERT_TRUE(waitUntil(
        [&] {
            return arrivals->rowCount() == 2 && arrivals->index(1)
                                                        .data(WiFiArrivalListModel::StatusRole)
                                                        .value<WiFiArrivalListModel::Status>() ==
                                                    WiFiArrivalListModel::Status::Failed;
        },
        10000));
    ASSERT_EQ(client.send(uploadRequest(client, "three.MP3", "third")).status, 200);
    ASSERT_TRUE(waitUntil([&] { return arrivals->rowCount() == 3; }, 5000));
    EXPECT_EQ(viewModel.phase(), WiFiImporterViewModel::Phase::Receiving);
    ASSERT_TRUE(waitUntil(
        [&] {
            return arrivals->index(2)
                       .data(WiFiArrivalListModel::StatusRole)
                       .value<WiFiArrivalListModel::Status>() ==
                   WiFiArrivalListModel::Status::Complete;
        },
        5000));

    EXPECT_FALSE(arrivals->setSelected(1, true)) << "a failed transfer is not selectable";
    arrivals->selectAllComplete();
    EXPECT_EQ(arrivals->selectedCount(), 2);
    ASSERT_TRUE(arrivals->setSelected(0, false));

    bool portClosedAtHandBack = false;
    QList<QUrl> handedBack;
    QObject::connect(&viewModel, &WiFiImporterViewModel::filesImported,
                     [&](const QList<QUrl> &files) {
                         portClosedAtHandBack = client.portClosed();
                         handedBack = files;
                     });
    viewModel.importFiles();
    EXPECT_TRUE(portClosedAtHandBack);
    ASSERT_EQ(handedBack, QList<QUrl>{QUrl::fromLocalFile(QDir(folder()).filePath("three.MP3"))});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"three.MP3"})
        << "the deselected file is removed and the dropped one left nothing";
}

TEST_F(WiFiImporter, ShowsTheAddressAsAQrCodeWithoutThePin)
{
    viewModel.start();
    ASSERT_FALSE(viewModel.qrCode().isNull());
    const QString png = QDir(QString::fromStdString(temp.path().string())).filePath("qr.png");
    ASSERT_TRUE(viewModel.qrCode().save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    ASSERT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
    const QString decoded = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    EXPECT_EQ(decoded, viewModel.address());
    EXPECT_EQ(decoded, QStringLiteral("http://127.0.0.1:%1/").arg(port()));
    EXPECT_FALSE(decoded.contains(viewModel.pin()));
}

TEST_F(WiFiImporter, AFailedStartShowsTheWiFiError)
{
    viewModel.setBindAddress(QStringLiteral("192.0.2.1"));
    viewModel.start();
    EXPECT_EQ(viewModel.phase(), WiFiImporterViewModel::Phase::Failed);
    EXPECT_EQ(viewModel.errorMessage(),
              "Server failed to start. Make sure you are connected to WiFi.");
    EXPECT_TRUE(viewModel.address().isEmpty());
    EXPECT_TRUE(viewModel.qrCode().isNull());
}

TEST_F(WiFiImporter, NoAllowedTypesAcceptsNothing)
{
    WiFiImporterViewModel none{{}};
    none.setBindAddress(QStringLiteral("127.0.0.1"));
    none.setReceivedFolder(folder());
    none.start();
    const UploadTestClient client(static_cast<uint16_t>(QUrl(none.address()).port()));
    const QByteArray request = client.upload(
        client.authorization("POST", "/upload", none.pin().toLatin1(), client.newNonce(), 1),
        "a.mp3", "x");
    EXPECT_EQ(client.send(request).status, 415);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(WiFiImporter, HidingClosesThePortAndRemovesWhatArrived)
{
    viewModel.start();
    const UploadTestClient client(port());
    ASSERT_EQ(client.send(uploadRequest(client, "one.mp3", "first")).status, 200);
    ASSERT_TRUE(waitUntil([&] { return viewModel.arrivals()->rowCount() == 1; }, 5000));
    viewModel.stop();
    EXPECT_TRUE(client.portClosed());
    EXPECT_EQ(viewModel.phase(), WiFiImporterViewModel::Phase::Idle);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
