#pragma once

#include "facades/NoiseReducerPropertyManager.h"
#include "facades/QuillfernPropertyManager.h"

#include <memory>
#include <string>

// Test stand-ins of the two jobs' hosts of the engine facades. The engine's
// callbacks carry no context: each host kind keeps a reference to its most
// recently made holder, which receives every callback.
class UserInterfaceUpdateProtocol
{
public:
    virtual ~UserInterfaceUpdateProtocol() = default;
    virtual void showError(const std::string &title, const std::string &message) = 0;
};

// The separation job's holder: its delegate is held strongly.
class SeparationJobHost
{
public:
    explicit SeparationJobHost(std::shared_ptr<UserInterfaceUpdateProtocol> delegate);
    ~SeparationJobHost();
    SeparationJobHost(const SeparationJobHost &) = delete;
    SeparationJobHost &operator=(const SeparationJobHost &) = delete;

    QuillfernPropertyManager &manager() { return m_manager; }
    static SeparationJobHost *current() { return s_current; }

    static void updateFormatUI(VideoFileFormatType format);
    static void updateResolutionUI(ResolutionType resolution);
    static void showError(const char *title, const char *message);

private:
    QuillfernPropertyManager m_manager;
    std::shared_ptr<UserInterfaceUpdateProtocol> m_delegate;
    static SeparationJobHost *s_current;
};

// The noise-reduction job's holder: its delegate is held weakly.
class NoiseReductionJobHost
{
public:
    explicit NoiseReductionJobHost(std::weak_ptr<UserInterfaceUpdateProtocol> delegate);
    ~NoiseReductionJobHost();
    NoiseReductionJobHost(const NoiseReductionJobHost &) = delete;
    NoiseReductionJobHost &operator=(const NoiseReductionJobHost &) = delete;

    NoiseReducerPropertyManager &manager() { return m_manager; }
    static NoiseReductionJobHost *current() { return s_current; }

    static void updateFormatUI(VideoFileFormatType format);
    static void updateResolutionUI(ResolutionType resolution);
    static void showError(const char *title, const char *message);

private:
    NoiseReducerPropertyManager m_manager;
    std::weak_ptr<UserInterfaceUpdateProtocol> m_delegate;
    static NoiseReductionJobHost *s_current;
};
