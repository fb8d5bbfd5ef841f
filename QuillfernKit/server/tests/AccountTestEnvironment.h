#pragma once

#include "ProcessingServerProcess.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarnwickTest {

// For tests of the stored account state: a fresh stand-in server the program
// points at, the secret store loaded, and nothing stored at the start.
class AccountTestEnvironment : public testing::Test
{
protected:
    // The server runs and the program points at it before any member of a
    // derived fixture (which may read the address) is made.
    AccountTestEnvironment();
    ~AccountTestEnvironment() override;

    // Runs the event loop until the condition holds (false after 10 s).
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);
    // Runs the event loop for a while, for checks that something did not happen.
    static void settle(int ms = 300);
    // The token a guest login stored, after waiting for the profile too.
    QString signInAsGuest();

    ProcessingServerProcess server;
};

} // namespace TarnwickTest
