#include "JobHosts.h"

#include <utility>

namespace {

std::string orDefault(const char *text, const char *fallback)
{
    return text ? std::string(text) : std::string(fallback);
}

template <typename Host> void connect(VideoPropertiesObserver &observer)
{
    observer.updateFormatUI = &Host::updateFormatUI;
    observer.updateResolutionUI = &Host::updateResolutionUI;
    observer.showError = &Host::showError;
}

} // namespace

SeparationJobHost *SeparationJobHost::s_current = nullptr;
NoiseReductionJobHost *NoiseReductionJobHost::s_current = nullptr;

SeparationJobHost::SeparationJobHost(std::shared_ptr<UserInterfaceUpdateProtocol> delegate)
    : m_delegate(std::move(delegate))
{
    s_current = this;
    connect<SeparationJobHost>(m_manager.getVideoPropertiesObserver());
}

SeparationJobHost::~SeparationJobHost()
{
    if (s_current == this) {
        s_current = nullptr;
    }
}

void SeparationJobHost::updateFormatUI(VideoFileFormatType) {}

void SeparationJobHost::updateResolutionUI(ResolutionType) {}

void SeparationJobHost::showError(const char *title, const char *message)
{
    if (s_current && s_current->m_delegate) {
        s_current->m_delegate->showError(orDefault(title, "Error"),
                                         orDefault(message, "Unknown Error Occured!"));
    }
}

NoiseReductionJobHost::NoiseReductionJobHost(std::weak_ptr<UserInterfaceUpdateProtocol> delegate)
    : m_delegate(std::move(delegate))
{
    s_current = this;
    connect<NoiseReductionJobHost>(m_manager.getVideoPropertiesObserver());
}

NoiseReductionJobHost::~NoiseReductionJobHost()
{
    if (s_current == this) {
        s_current = nullptr;
    }
}

void NoiseReductionJobHost::updateFormatUI(VideoFileFormatType) {}

void NoiseReductionJobHost::updateResolutionUI(ResolutionType) {}

void NoiseReductionJobHost::showError(const char *title, const char *message)
{
    if (!s_current) {
        return;
    }
    if (const auto delegate = s_current->m_delegate.lock()) {
        delegate->showError(orDefault(title, "Error"),
                            orDefault(message, "Unknown Error Occured!"));
    }
}
