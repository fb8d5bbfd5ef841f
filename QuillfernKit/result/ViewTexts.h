#pragma once

#include <QString>

#include <cstdint>

namespace QuillfernKit {

// The texts the result screens show for times, progress, pitch and speed.
// Amounts that are not finite read as 0; huge ones are limited before any
// conversion to an integer.
class ViewTexts
{
public:
    // "mm:ss" of a millisecond amount rounded up; minutes grow past 59.
    static QString elapsedText(double milliseconds);
    // "-mm:ss": whole seconds of the total less whole seconds of the value,
    // never below zero.
    static QString remainingText(double milliseconds, double totalMilliseconds);
    // The whole percentage of a fraction, cut towards zero: 0.999 → "99%".
    static QString percentText(double fraction);
    // Semitones with their sign: "+3", "0", "-3".
    static QString pitchText(int semitones);
    // A whole percentage as a rate: 65 → "0.65x".
    static QString speedText(int percent);

private:
    static std::int64_t wholeMilliseconds(double milliseconds);
    static QString minuteSecondText(std::int64_t minutes, std::int64_t seconds);
};

} // namespace QuillfernKit
