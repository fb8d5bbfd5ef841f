#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ProcessingServer {

// Runs ffmpeg quietly with the arguments (no shell, stdin on the null
// device, overwriting its output) and waits; true on a clean exit.
bool runFFmpeg(const std::vector<std::string> &arguments);

// A new folder "<prefix>-XXXXXX" for a kind of job's files, in the user's
// runtime folder (emptied at logout, a test's own) so that uploads do not
// pile up when the server is killed; empty when none could be made.
std::filesystem::path makeJobsFolder(const std::string &prefix);

} // namespace ProcessingServer
