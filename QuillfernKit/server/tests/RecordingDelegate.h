#pragma once

#include "SignInDelegate.h"

#include <QObject>

#include <optional>

namespace TarnwickTest {

// Counts the sign-in outcomes a manager reports.
class RecordingDelegate : public QObject, public QuillfernKit::SignInDelegate
{
    Q_OBJECT

public:
    void signInDidSucceed() override { ++successes; }
    void signInDidFail(const std::optional<QuillfernKit::SignInError> &error) override
    {
        ++failures;
        lastError = error;
    }
    int calls() const { return successes + failures; }

    int successes = 0;
    int failures = 0;
    std::optional<QuillfernKit::SignInError> lastError;
};

} // namespace TarnwickTest
