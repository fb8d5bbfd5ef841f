#pragma once

#include <TestEnvironment.h>

#include <QObject>
#include <QStringList>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace iOS_MediaPicker::Test {

// What the Qt Quick tests of the Wi-Fi screen need from a phone's browser:
// authenticated uploads to the server on the loopback (complete, dropped, or
// held half-sent), plus folders and the clipboard to check against.
class WiFiTestUploader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~WiFiTestUploader() override;

    // The HTTP status of a complete upload.
    Q_INVOKABLE int upload(const QString &address, const QString &pin, const QString &fileName,
                           const QString &content) const;
    // Sends half of an upload, then drops the connection.
    Q_INVOKABLE void uploadAndDrop(const QString &address, const QString &pin,
                                   const QString &fileName, int size) const;
    // Sends half of an upload and keeps the connection open until release.
    Q_INVOKABLE bool holdPartialUpload(const QString &address, const QString &pin,
                                       const QString &fileName, int size);
    Q_INVOKABLE void releaseHeldUploads();
    Q_INVOKABLE bool portClosed(const QString &address) const;

    // A new empty folder that lives as long as this object.
    Q_INVOKABLE QString newFolder();
    Q_INVOKABLE QStringList filesIn(const QString &folder) const;
    Q_INVOKABLE QString clipboardText() const;

private:
    QByteArray request(const QString &address, const QString &pin, const QString &fileName,
                       const QByteArray &content) const;

    std::vector<std::unique_ptr<TarnwickTest::TempFolder>> m_folders;
    std::vector<std::unique_ptr<QTcpSocket>> m_held;
};

} // namespace iOS_MediaPicker::Test
