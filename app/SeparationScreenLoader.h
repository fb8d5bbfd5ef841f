#pragma once

#include "QuillfernScreenFactory.h"
#include "ResultScreenLoader.h"

namespace Tarnwick {

// Makes the separation result screen's parts: the file's record and the
// factory with the sound device. The factory lives as long as the loader.
class SeparationScreenLoader : public ResultScreenLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuillfernKit::QuillfernScreenFactory *factory READ factory NOTIFY factoryChanged)

public:
    explicit SeparationScreenLoader(QObject *parent = nullptr);

    QuillfernKit::QuillfernScreenFactory *factory() const { return m_factory; }

protected:
    void makeFactory(const QString &filePath, const QString &outputFolder) override;
    void passDelegate(HomeScreenViewModel *delegate) override;

private:
    QuillfernKit::QuillfernScreenFactory *m_factory = nullptr;
};

} // namespace Tarnwick
