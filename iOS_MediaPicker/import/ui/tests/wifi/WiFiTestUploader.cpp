#include "WiFiTestUploader.h"

#include "UploadTestClient.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

namespace iOS_MediaPicker::Test {

namespace {

UploadTestClient clientFor(const QString &address)
{
    return UploadTestClient(static_cast<uint16_t>(QUrl(address).port()));
}

} // namespace

WiFiTestUploader::~WiFiTestUploader() = default;

QByteArray WiFiTestUploader::request(const QString &address, const QString &pin,
                                     const QString &fileName, const QByteArray &content) const
{
    const UploadTestClient client = clientFor(address);
    return client.upload(
        client.authorization("POST", "/upload", pin.toLatin1(), client.newNonce(), 1),
        fileName.toUtf8(), content);
}

int WiFiTestUploader::upload(const QString &address, const QString &pin, const QString &fileName,
                             const QString &content) const
{
    return clientFor(address).send(request(address, pin, fileName, content.toUtf8())).status;
}

void WiFiTestUploader::uploadAndDrop(const QString &address, const QString &pin,
                                     const QString &fileName, int size) const
{
    const QByteArray bytes = request(address, pin, fileName, QByteArray(size, 'x'));
    clientFor(address).sendAndDrop(bytes, bytes.size() / 2);
}

bool WiFiTestUploader::holdPartialUpload(const QString &address, const QString &pin,
                                         const QString &fileName, int size)
{
    const QByteArray bytes = request(address, pin, fileName, QByteArray(size, 'x'));
    auto socket = std::make_unique<QTcpSocket>();
    const QUrl url(address);
    socket->connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!socket->waitForConnected(5000)) {
        return false;
    }
    socket->write(bytes.left(bytes.size() / 2));
    const bool written = socket->waitForBytesWritten(5000);
    m_held.push_back(std::move(socket));
    return written;
}

void WiFiTestUploader::releaseHeldUploads()
{
    m_held.clear();
}

bool WiFiTestUploader::portClosed(const QString &address) const
{
    return clientFor(address).portClosed();
}

QString WiFiTestUploader::newFolder()
{
    m_folders.push_back(std::make_unique<TarnwickTest::TempFolder>());
    return QDir(QString::fromStdString(m_folders.back()->path().string())).filePath("in");
}

QStringList WiFiTestUploader::filesIn(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString WiFiTestUploader::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace iOS_MediaPicker::Test
