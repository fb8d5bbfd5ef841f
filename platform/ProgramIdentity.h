#pragma once

namespace TarnwickPlatform {

// The names under which the program keeps its settings, data and secrets.
// The developer commands take them too, so they share the user's account.
class ProgramIdentity
{
public:
    static void apply();
};

} // namespace TarnwickPlatform
