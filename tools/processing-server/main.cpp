#include "AccountEndpoints.h"
#include "DatabaseEndpoints.h"
#include "DenoiseEndpoints.h"
#include "FeedbackEndpoints.h"
#include "HostedEndpoints.h"
#include "MediaEndpoints.h"
#include "SeparationEndpoints.h"
#include "ServerOptions.h"
#include "StandInServer.h"

#include <cstdio>
#include <iostream>

int main(int argc, char **argv)
{
    using namespace ProcessingServer;
    std::string error;
    const auto options =
        ServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "tarnwick-processing-server: " << error << "\n" << ServerOptions::usage();
        return 2;
    }
    StandInServer server(options->clientSecret);
    AccountEndpoints::install(server);
    SeparationEndpoints::install(server);
    DenoiseEndpoints::install(server);
    HostedEndpoints::install(server, std::chrono::milliseconds(options->configHoldMs));
    DatabaseEndpoints::install(server);
    FeedbackEndpoints::install(server);
    MediaEndpoints::install(server, options->mediaDir);
    for (const auto &[endpoint, fault] : options->faults) {
        server.faults().set(endpoint, fault);
    }
    const int port = server.bind(options->host, options->port);
    if (port < 0) {
        std::cerr << "tarnwick-processing-server: cannot listen on " << options->host << ":"
                  << options->port << "\n";
        return 1;
    }
    std::printf("%d\n", port);
    std::fflush(stdout);
    std::cerr << "tarnwick-processing-server listening on http://" << options->host << ":" << port
              << "/\n";
    return server.listen() ? 0 : 1;
}
