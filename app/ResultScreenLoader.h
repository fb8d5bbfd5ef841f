#pragma once

#include "HomeScreenViewModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tarnwick {

// What a result screen's loader shares: the picked file's path, read once
// the loader is complete, when the subclass makes the screen's parts with
// the program's output folder, and the home screen's view model as the
// screen's delegate.
class ResultScreenLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(Tarnwick::HomeScreenViewModel *delegate READ delegate WRITE setDelegate NOTIFY
                   delegateChanged)

public:
    const QString &filePath() const { return m_filePath; }
    void setFilePath(const QString &path);
    HomeScreenViewModel *delegate() const { return m_delegate; }
    void setDelegate(HomeScreenViewModel *delegate);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void filePathChanged();
    void delegateChanged();
    void factoryChanged();

protected:
    explicit ResultScreenLoader(QObject *parent);

    // Makes the screen's factory for the picked file.
    virtual void makeFactory(const QString &filePath, const QString &outputFolder) = 0;
    // Hands the delegate to the factory, when there is one.
    virtual void passDelegate(HomeScreenViewModel *delegate) = 0;

private:
    QString m_filePath;
    QPointer<HomeScreenViewModel> m_delegate;
};

} // namespace Tarnwick
