#pragma once

#include <cstddef>

namespace ProcessingServer {

class StandInServer;

// The hosted realtime database, as far as feedback records need it: a PUT of
// "/rtdb/iOS_release/<kind>/<version>/<date>/<device>/<time>.json" with
// {"Rating": text, "Message": text} (64 KB at most) replaces the value at
// that node of a tree kept in memory; nothing else is written. The control
// requests GET and DELETE /__control/database read and empty the tree.
// Endpoint names for faults: database (and control-database).
class DatabaseEndpoints
{
public:
    static constexpr std::size_t maxBodyBytes = 64 * 1024;

    static void install(StandInServer &server);
};

} // namespace ProcessingServer
