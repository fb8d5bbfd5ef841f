#include "PinAttemptLimiter.h"

namespace iOS_MediaPicker {

bool PinAttemptLimiter::isLocked(const QString &address) const
{
    const std::lock_guard lock(m_mutex);
    return m_locked.contains(address);
}

PinAttemptLimiter::Outcome PinAttemptLimiter::recordWrongPin(const QString &address)
{
    const std::lock_guard lock(m_mutex);
    Outcome outcome;
    if (++m_wrongByAddress[address] >= attemptsPerAddress) {
        m_locked.insert(address);
        outcome.locked = true;
    }
    if (++m_wrongSinceNewPin >= attemptsPerPin) {
        m_wrongSinceNewPin = 0;
        outcome.renewPin = true;
    }
    return outcome;
}

} // namespace iOS_MediaPicker
