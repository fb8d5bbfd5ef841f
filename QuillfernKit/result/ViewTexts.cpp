#include "ViewTexts.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

namespace {

// About 31,700 years: far below the 64-bit limit, far above any media length.
constexpr double largestMilliseconds = 1e15;
// A fraction this large still gives a percentage that fits 64 bits as a float.
constexpr double largestFraction = 1e13;

} // namespace

std::int64_t ViewTexts::wholeMilliseconds(double milliseconds)
{
    if (!std::isfinite(milliseconds)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(std::ceil(milliseconds), 0.0, largestMilliseconds));
}

QString ViewTexts::minuteSecondText(std::int64_t minutes, std::int64_t seconds)
{
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(minutes),
                             static_cast<long long>(seconds));
}

QString ViewTexts::elapsedText(double milliseconds)
{
    const std::int64_t n = wholeMilliseconds(milliseconds);
    return minuteSecondText(n / 60000, (n / 1000) % 60);
}

QString ViewTexts::remainingText(double milliseconds, double totalMilliseconds)
{
    const std::int64_t seconds = std::max<std::int64_t>(
        0, wholeMilliseconds(totalMilliseconds) / 1000 - wholeMilliseconds(milliseconds) / 1000);
    return u'-' + minuteSecondText(seconds / 60, seconds % 60);
}

QString ViewTexts::percentText(double fraction)
{
    if (!std::isfinite(fraction)) {
        return QStringLiteral("0%");
    }
    const float limited =
        static_cast<float>(std::clamp(fraction, -largestFraction, largestFraction));
    return QString::number(static_cast<long long>(limited * 100.0f)) + u'%';
}

QString ViewTexts::pitchText(int semitones)
{
    return semitones > 0 ? u'+' + QString::number(semitones) : QString::number(semitones);
}

QString ViewTexts::speedText(int percent)
{
    return QString::number(percent / 100.0, 'f', 2) + u'x';
}

} // namespace QuillfernKit
