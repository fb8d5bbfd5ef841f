#pragma once

#include <QString>

namespace QuillfernKit {

// Where the processing server is and how this client proves itself on the
// guest login. Each value comes from the environment when set there, else
// from the configuration file ("Server/baseURL", "Server/clientSecret" in the
// program's "server" settings file), else from the build's defaults, which
// match the local stand-in server. The client secret is never printed.
class ServerSettings
{
public:
    static QString baseURL();
    static QString clientSecret();
    static QString bundleIdentifier();
    // Milliseconds a request may stall before it fails.
    static int transferTimeoutMs();

    static constexpr const char *baseURLVariable = "TARNWICK_SERVER_URL";
    static constexpr const char *clientSecretVariable = "TARNWICK_CLIENT_SECRET";
    static constexpr const char *baseURLKey = "Server/baseURL";
    static constexpr const char *clientSecretKey = "Server/clientSecret";

private:
    static QString lookUp(const char *variable, const char *key, const QString &fallback);
};

} // namespace QuillfernKit
