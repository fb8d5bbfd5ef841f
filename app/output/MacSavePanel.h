#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace Tarnwick {

// Saves a copy of a file where the user chooses: a save dialog starting in
// the Downloads folder (the home folder without one) proposing the file's
// name, our own question before replacing a file, and the copy on a worker
// with its progress and a Cancel button. The file itself stays where it is.
// Main thread only.
class MacSavePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Told once per presentation: the saved copy once it is complete, or
    // nothing when the user cancelled, the copy failed or no window was there
    // to show the dialog on.
    using Completion = std::function<void(const std::optional<QUrl> &savedFile)>;

    static MacSavePanel *create(QQmlEngine *, QJSEngine *);

    // Shows the panel over the program's active window.
    static void present(const QUrl &fileURL, Completion onComplete = {});
    // present() for QML: onComplete, when a function, gets the saved file's
    // URL or undefined.
    Q_INVOKABLE void present(const QUrl &fileURL, const QJSValue &onComplete);

    // Where the dialog starts: Downloads when it exists, else the home folder.
    static QString startFolder();

private Q_SLOTS:
    void panelFinished(const QUrl &savedFile);

private:
    explicit MacSavePanel(Completion onComplete = {});
    static QQuickWindow *topWindow();

    // Set on the object that follows one presentation.
    Completion m_onComplete;
};

} // namespace Tarnwick
