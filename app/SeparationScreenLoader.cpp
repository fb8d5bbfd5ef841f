#include "SeparationScreenLoader.h"

#include "ExportHelper.h"
#include "QuillfernFileInfo.h"

#include <QUrl>

namespace Tarnwick {

SeparationScreenLoader::SeparationScreenLoader(QObject *parent) : QObject(parent) {}

void SeparationScreenLoader::setFilePath(const QString &path)
{
    if (m_filePath != path) {
        m_filePath = path;
        Q_EMIT filePathChanged();
    }
}

void SeparationScreenLoader::setDelegate(HomeScreenViewModel *delegate)
{
    if (m_delegate != delegate) {
        m_delegate = delegate;
        if (m_factory) {
            m_factory->setDelegate(delegate);
        }
        Q_EMIT delegateChanged();
    }
}

void SeparationScreenLoader::componentComplete()
{
    m_factory = new QuillfernKit::QuillfernScreenFactory(
        QuillfernKit::QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(m_filePath)),
        QuillfernKit::ExportHelper::getOutputFilesDirectoryURL().value_or(QString()), {}, this);
    if (m_delegate) {
        m_factory->setDelegate(m_delegate.get());
    }
    Q_EMIT factoryChanged();
}

} // namespace Tarnwick
