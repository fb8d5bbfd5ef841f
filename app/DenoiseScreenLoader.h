#pragma once

#include "DenoiseScreenFactory.h"
#include "ResultScreenLoader.h"

namespace Tarnwick {

// Makes the noise-reduction result screen's parts: the file's record and
// the factory. The factory lives as long as the loader.
class DenoiseScreenLoader : public ResultScreenLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuillfernKit::DenoiseScreenFactory *factory READ factory NOTIFY factoryChanged)

public:
    explicit DenoiseScreenLoader(QObject *parent = nullptr);

    QuillfernKit::DenoiseScreenFactory *factory() const { return m_factory; }

protected:
    void makeFactory(const QString &filePath, const QString &outputFolder) override;
    void passDelegate(HomeScreenViewModel *delegate) override;

private:
    QuillfernKit::DenoiseScreenFactory *m_factory = nullptr;
};

} // namespace Tarnwick
