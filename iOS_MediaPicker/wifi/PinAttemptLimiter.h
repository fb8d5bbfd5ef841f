#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <mutex>

namespace iOS_MediaPicker {

// Counts wrong PINs for one server session. An address that guessed wrong
// three times stays locked out until the session ends; every tenth wrong
// guess of the session, from any addresses, asks for a new PIN.
// Thread-safe.
class PinAttemptLimiter
{
public:
    static constexpr int attemptsPerAddress = 3;
    static constexpr int attemptsPerPin = 10;

    struct Outcome
    {
        bool locked = false;
        bool renewPin = false;
    };

    bool isLocked(const QString &address) const;
    Outcome recordWrongPin(const QString &address);

private:
    mutable std::mutex m_mutex;
    QHash<QString, int> m_wrongByAddress;
    QSet<QString> m_locked;
    int m_wrongSinceNewPin = 0;
};

} // namespace iOS_MediaPicker
