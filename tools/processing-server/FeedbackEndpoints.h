#pragma once

namespace ProcessingServer {

class StandInServer;

// The feedback and usage-record endpoints: the problem options offered with
// a feedback (replaced through the control endpoint), a job's feedback and
// the usage records of both kinds of job. Endpoint names for faults:
// feedback-choices, feedback, denoise-analytics, separation-analytics (and
// control-feedback-choices).
class FeedbackEndpoints
{
public:
    static void install(StandInServer &server);
};

} // namespace ProcessingServer
