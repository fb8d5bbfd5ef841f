#pragma once

namespace ProcessingServer {

class StandInServer;

// The separation endpoints: the upload (token and form parts checked), the
// job status and the two stem downloads, plus a loopback control endpoint
// "/__control/separation" through which tests queue canned replies.
// Endpoint names for faults: separation-upload, separation-status,
// separation-stem.
class SeparationEndpoints
{
public:
    static void install(StandInServer &server);
};

} // namespace ProcessingServer
