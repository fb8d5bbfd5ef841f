#include "AvatarImage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QNetworkProxy>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

using QuillfernKit::AvatarImage;

// Answers each GET on 127.0.0.1 with the canned response of its path.
class CannedHttpServer : public QObject
{
    Q_OBJECT

public:
    CannedHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &CannedHttpServer::accept);
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void serve(const QString &path, const QByteArray &response) { m_responses[path] = response; }
    // Each request's target: a path, or a whole address when asked as a proxy.
    QStringList targets;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void answer(QTcpSocket *socket)
    {
        const QByteArray head = socket->readAll();
        const QList<QByteArray> words = head.split(' ');
        if (words.size() < 2) {
            return;
        }
        const QString target = QString::fromUtf8(words.at(1));
        targets << target;
        const QString path = target.startsWith('/') ? target : QUrl(target).path();
        socket->write(
            m_responses.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QString, QByteArray> m_responses;
};

QByteArray png(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture whose file exceeds the download limit while its size does not.
QByteArray noisyPng()
{
    QImage image(1200, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = QRandomGenerator::global()->generate();
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    EXPECT_GT(bytes.size(), AvatarImage::maximumDownloadBytes);
    return bytes;
}

QByteArray ok(const QByteArray &body, bool withLength = true)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n";
    if (withLength) {
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    return head + "\r\n" + body;
}

QByteArray redirect(const QByteArray &location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n";
}

bool settled(const AvatarImage &avatar)
{
    return QTest::qWaitFor(
        [&avatar] {
            return avatar.status() == AvatarImage::Status::Ready ||
                   avatar.status() == AvatarImage::Status::Error;
        },
        10000);
}

TEST(AvatarImageTest, LoadsOnlyWhatItMayAndWhatFits)
{
    CannedHttpServer server;
    const QByteArray small = png({64, 64}, Qt::red);
    const QByteArray tooLarge(AvatarImage::maximumDownloadBytes + 1, 'x');
    server.serve("/small.png", ok(small));
    server.serve("/unannounced.png", ok(small, false));
    server.serve("/announced-large.png", ok(tooLarge));
    server.serve("/unannounced-large.png", ok(tooLarge, false));
    const QByteArray largePicture = noisyPng();
    server.serve("/large-picture.png", ok(largePicture));
    server.serve("/unannounced-large-picture.png", ok(largePicture, false));
    server.serve("/not-an-image", ok("<html>hello</html>"));
    server.serve("/huge-dimensions.png", ok(png({AvatarImage::maximumDimension + 1, 8}, Qt::red)));
    server.serve("/to-loopback", redirect(server.url("/small.png").toEncoded()));
    server.serve("/to-remote-http", redirect("http://example.invalid/small.png"));
    server.serve("/to-file", redirect("file:///etc/hostname"));
    server.serve("/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");

    const struct
    {
        const char *path;
        bool ready;
    } cases[] = {
        {"/small.png", true},
        {"/unannounced.png", true},
        {"/to-loopback", true},
        {"/announced-large.png", false},
        {"/unannounced-large.png", false},
        {"/large-picture.png", false},
        {"/unannounced-large-picture.png", false},
        {"/not-an-image", false},
        {"/huge-dimensions.png", false},
        {"/to-remote-http", false},
        {"/to-file", false},
        {"/missing", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        AvatarImage avatar;
        avatar.setSource(server.url(QString::fromUtf8(c.path)));
        EXPECT_EQ(avatar.status(), AvatarImage::Status::Loading);
        ASSERT_TRUE(settled(avatar));
        EXPECT_EQ(avatar.hasImage(), c.ready);
    }
}

// Through a proxy (the canned server) a remote address would answer; the
// redirect to it is still refused, and nothing asks for it.
TEST(AvatarImageTest, ARedirectToAPlainRemoteAddressIsNotFollowed)
{
    CannedHttpServer server;
    server.serve("/small.png", ok(png({16, 16}, Qt::red)));
    server.serve("/to-remote-http", redirect("http://remote.example/small.png"));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.url("/").port()));
    AvatarImage avatar;
    avatar.setSource(QUrl("http://remote.example/small.png"));
    EXPECT_EQ(avatar.status(), AvatarImage::Status::Error);
    avatar.setSource(server.url("/to-remote-http"));
    const bool done = settled(avatar);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ASSERT_TRUE(done);
    EXPECT_FALSE(avatar.hasImage());
    for (const QString &target : server.targets) {
        EXPECT_FALSE(target.startsWith("http://remote.example")) << target.toStdString();
    }
    EXPECT_FALSE(server.targets.isEmpty());
}

TEST(AvatarImageTest, LocalAndInlineAddressesKeepThePlaceholderWithoutLoading)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("avatar.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png({16, 16}, Qt::red));
    }
    const QUrl refused[] = {
        QUrl::fromLocalFile(path),
        QUrl("qrc:/QuillfernKit/Server/qml/icons/google-icon.svg"),
        QUrl("data:image/png;base64," + png({16, 16}, Qt::red).toBase64()),
        QUrl("http://example.invalid/avatar.png"),
    };
    for (const QUrl &url : refused) {
        SCOPED_TRACE(url.toString().left(60).toStdString());
        AvatarImage avatar;
        QSignalSpy changes(&avatar, &AvatarImage::statusChanged);
        avatar.setSource(url);
        EXPECT_EQ(avatar.status(), AvatarImage::Status::Error);
        EXPECT_EQ(changes.count(), 1) << "never loading";
        QTest::qWait(50);
        EXPECT_FALSE(avatar.hasImage());
    }
    AvatarImage empty;
    empty.setSource(QUrl("https://example.invalid/a.png"));
    empty.setSource(QUrl());
    EXPECT_EQ(empty.status(), AvatarImage::Status::Null);
}

QImage painted(AvatarImage &avatar)
{
    QImage canvas(avatar.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    avatar.paint(&painter);
    return canvas;
}

TEST(AvatarImageTest, DrawsThePictureInACircleWithAShadowAndThePlaceholderWithout)
{
    CannedHttpServer server;
    server.serve("/blue.png", ok(png({80, 40}, Qt::blue)));
    AvatarImage avatar;
    avatar.setSize({56, 56}); // 48 and the shadow's 4 on each side

    const QImage placeholder = painted(avatar);
    const QColor middle = placeholder.pixelColor(28, 10);
    EXPECT_EQ(middle, QColor(0xe5, 0xe5, 0xea)) << "the light grey circle";
    EXPECT_EQ(placeholder.pixelColor(28, 2).alpha(), 0) << "no shadow";
    EXPECT_EQ(placeholder.pixelColor(0, 0).alpha(), 0);

    avatar.setSource(server.url("/blue.png"));
    ASSERT_TRUE(settled(avatar));
    ASSERT_TRUE(avatar.hasImage());
    const QImage picture = painted(avatar);
    EXPECT_EQ(picture.pixelColor(28, 28), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(6, 28), QColor(Qt::blue)) << "filled to the circle's edge";
    const QColor shadow = picture.pixelColor(28, 2);
    EXPECT_GT(shadow.alpha(), 0);
    EXPECT_LT(shadow.alphaF(), AvatarImage::shadowOpacity + 0.01);
    EXPECT_EQ(shadow.red(), 0);
    EXPECT_EQ(picture.pixelColor(9, 9).blue(), 0) << "corner outside the circle";
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}

} // namespace

#include "AvatarImageTest.moc"
