#pragma once

namespace ProcessingServer {

class StandInServer;

// The noise-reduction endpoints: the upload (token and exactly the six form
// parts in their order checked), the job status and the denoised audio,
// plus a loopback control endpoint "/__control/denoise" through which tests
// queue canned replies and script running answers. Endpoint names for
// faults: denoise-upload, denoise-status, denoise-audio.
class DenoiseEndpoints
{
public:
    static void install(StandInServer &server);
};

} // namespace ProcessingServer
