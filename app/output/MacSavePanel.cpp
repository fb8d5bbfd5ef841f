#include "MacSavePanel.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <utility>

namespace Tarnwick {

namespace {

const QUrl panelComponent(QStringLiteral("qrc:/Tarnwick/qml/output/SavePanelDialog.qml"));

} // namespace

MacSavePanel::MacSavePanel(Completion onComplete) : m_onComplete(std::move(onComplete)) {}

MacSavePanel *MacSavePanel::create(QQmlEngine *, QJSEngine *)
{
    return new MacSavePanel;
}

QString MacSavePanel::startFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir()) {
        return downloads;
    }
    return QDir::homePath();
}

QQuickWindow *MacSavePanel::topWindow()
{
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow())) {
        return focused;
    }
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (quickWindow && quickWindow->isVisible()) {
            return quickWindow;
        }
    }
    return nullptr;
}

void MacSavePanel::present(const QUrl &fileURL, Completion onComplete)
{
    const auto complete = [&onComplete](const std::optional<QUrl> &savedFile) {
        if (onComplete) {
            onComplete(savedFile);
        }
    };
    QQuickWindow *window = topWindow();
    QQmlEngine *engine = window ? qmlEngine(window) : nullptr;
    if (!engine) {
        complete(std::nullopt);
        return;
    }
    QQmlComponent component(engine, panelComponent);
    QObject *panel = component.createWithInitialProperties(
        {{QStringLiteral("sourceFile"), fileURL},
         {QStringLiteral("startFolder"), QUrl::fromLocalFile(startFolder())},
         {QStringLiteral("proposedFile"),
          QUrl::fromLocalFile(startFolder() + QLatin1Char('/') +
                              QFileInfo(fileURL.toLocalFile()).fileName())}});
    if (!panel) {
        qWarning("Save: cannot show the save panel: %s", qPrintable(component.errorString()));
        complete(std::nullopt);
        return;
    }
    QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
    panel->setParent(window->contentItem());
    qobject_cast<QQuickItem *>(panel)->setParentItem(window->contentItem());
    // Lives with the panel and tells the caller once when it is over.
    auto *presentation = new MacSavePanel(std::move(onComplete));
    presentation->setParent(panel);
    connect(panel, SIGNAL(finished(QUrl)), presentation, SLOT(panelFinished(QUrl)));
    QMetaObject::invokeMethod(panel, "open");
}

void MacSavePanel::panelFinished(const QUrl &savedFile)
{
    const Completion onComplete = std::exchange(m_onComplete, {});
    parent()->deleteLater();
    if (onComplete) {
        onComplete(savedFile.isEmpty() ? std::nullopt : std::optional<QUrl>(savedFile));
    }
}

void MacSavePanel::present(const QUrl &fileURL, const QJSValue &onComplete)
{
    present(fileURL, [onComplete](const std::optional<QUrl> &savedFile) {
        if (onComplete.isCallable()) {
            QJSValue callback = onComplete;
            callback.call({savedFile ? QJSValue(savedFile->toString()) : QJSValue()});
        }
    });
}

} // namespace Tarnwick
