#include "SeparationScreenLoader.h"

#include "QuillfernFileInfo.h"

#include <QUrl>

namespace Tarnwick {

SeparationScreenLoader::SeparationScreenLoader(QObject *parent) : ResultScreenLoader(parent) {}

void SeparationScreenLoader::makeFactory(const QString &filePath, const QString &outputFolder)
{
    m_factory = new QuillfernKit::QuillfernScreenFactory(
        QuillfernKit::QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(filePath)),
        outputFolder, {}, this);
}

void SeparationScreenLoader::passDelegate(HomeScreenViewModel *delegate)
{
    if (m_factory) {
        m_factory->setDelegate(delegate);
    }
}

} // namespace Tarnwick
