#pragma once

#include <string>

namespace ProcessingServer {

class StandInServer;

// Files for the picker's URL download, and the address its reachability
// probe asks. Endpoint names for faults: media, probe.
//
// GET /media/NAME serves NAME from the media folder (no folders, no hidden
// names), or with ?bytes=N (whatever the name) a
// generated body of N bytes (byte i is 'a' + i % 26). Query switches:
// nolength (chunked, no Content-Length), redirect=URL (302 there),
// rate=BYTES_PER_SECOND, stall_after=N (send N bytes, then nothing until
// the client leaves), drop_after=N (close after N bytes), claim=N (announce
// N bytes whatever the body's length). GET or HEAD /probe answers 200.
class MediaEndpoints
{
public:
    // mediaFolder may be empty: then only generated bodies are served.
    static void install(StandInServer &server, const std::string &mediaFolder);
};

} // namespace ProcessingServer
