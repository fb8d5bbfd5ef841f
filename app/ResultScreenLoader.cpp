#include "ResultScreenLoader.h"

#include "ExportHelper.h"

namespace Tarnwick {

ResultScreenLoader::ResultScreenLoader(QObject *parent) : QObject(parent) {}

void ResultScreenLoader::setFilePath(const QString &path)
{
    if (m_filePath != path) {
        m_filePath = path;
        Q_EMIT filePathChanged();
    }
}

void ResultScreenLoader::setDelegate(HomeScreenViewModel *delegate)
{
    if (m_delegate != delegate) {
        m_delegate = delegate;
        passDelegate(delegate);
        Q_EMIT delegateChanged();
    }
}

void ResultScreenLoader::componentComplete()
{
    makeFactory(m_filePath,
                QuillfernKit::ExportHelper::getOutputFilesDirectoryURL().value_or(QString()));
    if (m_delegate) {
        passDelegate(m_delegate.get());
    }
    Q_EMIT factoryChanged();
}

} // namespace Tarnwick
