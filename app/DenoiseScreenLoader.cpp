#include "DenoiseScreenLoader.h"

#include "DenoiseFileInfoModel.h"

#include <QUrl>

namespace Tarnwick {

DenoiseScreenLoader::DenoiseScreenLoader(QObject *parent) : ResultScreenLoader(parent) {}

void DenoiseScreenLoader::makeFactory(const QString &filePath, const QString &outputFolder)
{
    m_factory = new QuillfernKit::DenoiseScreenFactory(
        QuillfernKit::FileInfoModel::getFileInfoModel(QUrl::fromLocalFile(filePath)), outputFolder,
        {}, this);
}

void DenoiseScreenLoader::passDelegate(HomeScreenViewModel *delegate)
{
    if (m_factory) {
        m_factory->setDelegate(delegate);
    }
}

} // namespace Tarnwick
