#pragma once

#include "TestEnvironment.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace QuillfernKit {
class QuillfernScreenFactory;
}

// What the preview's QML tests need from outside QML: generated stems and
// inputs, and a result screen's factory over them with a silent mixer.
class PreviewQmlFixture : public QObject
{
    Q_OBJECT

public:
    PreviewQmlFixture();
    ~PreviewQmlFixture() override;

    // A factory for a finished separation of a short video (or audio) input
    // with both stems; withStems false leaves the stem paths absent. The
    // factory made before goes.
    Q_INVOKABLE QObject *makeFactory(bool video, bool withStems);
    // The same for a 1280×720 video input.
    Q_INVOKABLE QObject *makeHdVideoFactory();
    // Seconds of the generated stems and inputs.
    Q_INVOKABLE double mediaSeconds() const { return m_seconds; }
    // Keeps the GUI thread from its events for this long, as a slow first
    // frame of the window does on a busy machine.
    Q_INVOKABLE void holdGuiThread(int milliseconds) const;

private:
    void makeMedia();
    QObject *makeFactoryFor(const QString &input, bool withStems);

    TarnwickTest::TempFolder m_folder;
    double m_seconds = 24;
    QString m_vocals;
    QString m_instruments;
    QString m_audioInput;
    QString m_videoInput;
    QString m_hdVideoInput;
    QPointer<QuillfernKit::QuillfernScreenFactory> m_factory;
};
