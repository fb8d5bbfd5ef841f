#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace TarnwickPlatform {

// The addresses of the hosted app services (analytics events, remote
// configuration, the realtime database). Each comes from the environment
// when set there, else from the "HostedServices" group of the program's
// settings (tarnwick.conf). Only https, or plain http to a loopback host, is
// used; with no usable address the hosted clients send nothing.
class HostedServices
{
public:
    static constexpr const char *baseURLKey = "HostedServices/baseURL";
    static constexpr const char *realtimeDatabaseURLKey = "HostedServices/realtimeDatabaseURL";
    static constexpr const char *baseURLVariable = "TARNWICK_HOSTED_SERVICES_URL";
    static constexpr const char *realtimeDatabaseURLVariable = "TARNWICK_REALTIME_DATABASE_URL";

    // Reads the services' address, before any hosted client is used, and
    // says in one log line where the services are, or that they stay off.
    static void configure();

    // The configured services' address; none before configure() or when
    // none usable is set.
    static std::optional<QUrl> baseURL();
    // The address of one of the services' requests, e.g. "/v1/events".
    static std::optional<QUrl> endpoint(const QString &path);
    // The realtime database's address, read on each call.
    static std::optional<QUrl> realtimeDatabaseURL();

private:
    static std::optional<QUrl> usableAddress(const char *variable, const char *key);
};

} // namespace TarnwickPlatform
