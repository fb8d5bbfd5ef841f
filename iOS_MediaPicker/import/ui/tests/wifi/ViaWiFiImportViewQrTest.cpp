#include <QtWait.h>
#include <TestEnvironment.h>

#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(iOS_MediaPicker_ImportPlugin)

using TarnwickTest::TempFolder;
using TarnwickTest::waitUntil;

namespace {

// The Wi-Fi screen in a window of its own, its server on the loopback.
class ShownWiFiScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import iOS_MediaPicker.Import
            Window {
                width: 420; height: 900; visible: true
                property alias screen: screen
                ViaWiFiImportView {
                    id: screen
                    anchors.fill: parent
                    allowedTypes: ["mp3"]
                    bindAddress: "127.0.0.1"
                }
            })",
                          QUrl());
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        screen = window->property("screen").value<QQuickItem *>();
        ASSERT_TRUE(screen);
    }

    QString decode(const QImage &image) const
    {
        const QString png = QDir(QString::fromStdString(temp.path().string())).filePath("qr.png");
        EXPECT_TRUE(image.save(png));
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
        EXPECT_TRUE(zbar.waitForFinished(30000));
        EXPECT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
        return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    }

    TempFolder temp;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *screen = nullptr;
};

TEST_F(ShownWiFiScreen, TheQrCodeOnScreenReadsAsTheAddressWithoutThePin)
{
    QObject *viewModel = screen->property("viewModel").value<QObject *>();
    ASSERT_TRUE(viewModel);
    const auto *qrCode = screen->findChild<QQuickItem *>(QStringLiteral("qrCode"));
    ASSERT_TRUE(qrCode);
    ASSERT_TRUE(waitUntil(
        [&] { return qrCode->isVisible() && qrCode->property("hasImage").toBool(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }, 5000));

    const QImage shown = window->grabWindow();
    const QRectF area = qrCode->mapRectToScene(qrCode->boundingRect());
    const QString decoded = decode(shown.copy(area.toAlignedRect()));

    const QString address = viewModel->property("address").toString();
    EXPECT_EQ(decoded, address);
    EXPECT_TRUE(address.startsWith(QStringLiteral("http://127.0.0.1:")));
    EXPECT_FALSE(decoded.contains(viewModel->property("pin").toString()));
}

} // namespace
