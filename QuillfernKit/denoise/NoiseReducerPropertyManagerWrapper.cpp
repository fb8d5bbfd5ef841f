#include "NoiseReducerPropertyManagerWrapper.h"

#include <QString>

namespace QuillfernKit {

namespace {

// The newest holder: the engine's context-free callbacks report to it.
NoiseReducerPropertyManager *newestHolder = nullptr;

void ignoreFormat(VideoFileFormatType) {}
void ignoreResolution(ResolutionType) {}

QString textOr(const char *text, const char *fallback)
{
    return QString::fromUtf8(text ? text : fallback);
}

} // namespace

NoiseReducerPropertyManager::NoiseReducerPropertyManager(UserInterfaceUpdateProtocol *delegate)
    : m_delegate(delegate)
{
    newestHolder = this;
    VideoPropertiesObserver &callbacks = m_manager.getVideoPropertiesObserver();
    callbacks.updateFormatUI = &ignoreFormat;
    callbacks.updateResolutionUI = &ignoreResolution;
    callbacks.showError = &NoiseReducerPropertyManager::showError;
    m_manager.setupVideoPropertiesObserver();
}

NoiseReducerPropertyManager::~NoiseReducerPropertyManager()
{
    if (newestHolder == this) {
        newestHolder = nullptr;
    }
}

void NoiseReducerPropertyManager::showError(const char *title, const char *message)
{
    UserInterfaceUpdateProtocol *delegate = newestHolder ? newestHolder->m_delegate : nullptr;
    if (delegate) {
        delegate->showError(textOr(title, "Error"), textOr(message, "Unknown Error Occured!"));
    }
}

void NoiseReducerPropertyManager::setProcessMode(ProcessMode mode)
{
    m_processMode = mode;
    m_manager.updateStreamType(mode == ProcessMode::VIDEO ? StreamType::VIDEO : StreamType::AUDIO);
}

} // namespace QuillfernKit
