#include "DenoiseScreenLoader.h"

#include "DenoiseFileInfoModel.h"
#include "ExportHelper.h"

#include <QUrl>

namespace Tarnwick {

DenoiseScreenLoader::DenoiseScreenLoader(QObject *parent) : QObject(parent) {}

void DenoiseScreenLoader::setFilePath(const QString &path)
{
    if (m_filePath != path) {
        m_filePath = path;
        Q_EMIT filePathChanged();
    }
}

void DenoiseScreenLoader::setDelegate(HomeScreenViewModel *delegate)
{
    if (m_delegate != delegate) {
        m_delegate = delegate;
        if (m_factory) {
            m_factory->setDelegate(delegate);
        }
        Q_EMIT delegateChanged();
    }
}

void DenoiseScreenLoader::componentComplete()
{
    m_factory = new QuillfernKit::DenoiseScreenFactory(
        QuillfernKit::FileInfoModel::getFileInfoModel(QUrl::fromLocalFile(m_filePath)),
        QuillfernKit::ExportHelper::getOutputFilesDirectoryURL().value_or(QString()), {}, this);
    if (m_delegate) {
        m_factory->setDelegate(m_delegate.get());
    }
    Q_EMIT factoryChanged();
}

} // namespace Tarnwick
