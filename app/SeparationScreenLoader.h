#pragma once

#include "HomeScreenViewModel.h"
#include "QuillfernScreenFactory.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tarnwick {

// Makes the separation result screen's parts for the picked file once its
// properties are set: the file's record, the factory with the program's
// output folder and the sound device, and the home screen's view model as
// the screen's delegate. The factory lives as long as the loader.
class SeparationScreenLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The picked file's path; read once, when the loader is complete.
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(Tarnwick::HomeScreenViewModel *delegate READ delegate WRITE setDelegate NOTIFY
                   delegateChanged)
    Q_PROPERTY(QuillfernKit::QuillfernScreenFactory *factory READ factory NOTIFY factoryChanged)

public:
    explicit SeparationScreenLoader(QObject *parent = nullptr);

    const QString &filePath() const { return m_filePath; }
    void setFilePath(const QString &path);
    HomeScreenViewModel *delegate() const { return m_delegate; }
    void setDelegate(HomeScreenViewModel *delegate);
    QuillfernKit::QuillfernScreenFactory *factory() const { return m_factory; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void filePathChanged();
    void delegateChanged();
    void factoryChanged();

private:
    QString m_filePath;
    QPointer<HomeScreenViewModel> m_delegate;
    QuillfernKit::QuillfernScreenFactory *m_factory = nullptr;
};

} // namespace Tarnwick
