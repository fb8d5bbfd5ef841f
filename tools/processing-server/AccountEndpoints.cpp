#include "AccountEndpoints.h"

#include "StandInServer.h"

#include <nlohmann/json.hpp>

namespace ProcessingServer {

namespace {

using nlohmann::json;

std::optional<std::string> textMember(const json &object, const char *name)
{
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::string base64UrlDecode(std::string text)
{
    for (char &c : text) {
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const auto value = alphabet.find(c);
        if (value == std::string::npos) {
            break;
        }
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return out;
}

// The identity inside an ID token: the claims of a JWT when it is one,
// else the whole token as the subject.
Account identityOf(const std::string &provider, const std::string &idToken)
{
    Account identity{0, provider, idToken, std::nullopt, std::nullopt};
    const auto first = idToken.find('.');
    const auto second = idToken.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return identity;
    }
    const json claims =
        json::parse(base64UrlDecode(idToken.substr(first + 1, second - first - 1)), nullptr, false);
    if (!claims.is_object()) {
        return identity;
    }
    identity.subject = textMember(claims, "sub").value_or(idToken);
    identity.email = textMember(claims, "email");
    identity.fullName = textMember(claims, "name");
    if (!identity.fullName) {
        identity.fullName = textMember(claims, "given_name");
    }
    return identity;
}

StandInServer::Handler providerLogin(StandInServer &server, const std::string &provider)
{
    return [&server, provider](const httplib::Request &request, httplib::Response &response) {
        const json body = json::parse(request.body, nullptr, false);
        const auto accessToken = body.is_object() ? textMember(body, "access_token") : std::nullopt;
        const auto idToken = body.is_object() ? textMember(body, "id_token") : std::nullopt;
        if (!accessToken || !idToken || idToken->empty()) {
            StandInServer::sendJson(response, 400,
                                    {{"detail", "access_token and id_token are required."}});
            return;
        }
        const std::string key = server.accounts().signIn(identityOf(provider, *idToken));
        StandInServer::sendJson(response, 200, {{"key", key}});
    };
}

json optionalText(const std::optional<std::string> &text)
{
    return text ? json(*text) : json(nullptr);
}

} // namespace

void AccountEndpoints::install(StandInServer &server)
{
    server.route(
        "POST", "/accounts/v1/login/guest/", "guest-login",
        [&server](const httplib::Request &request, httplib::Response &response) {
            if (request.get_header_value("App-End-Secret") != server.clientSecret()) {
                StandInServer::sendJson(response, 403, {{"detail", "Unknown client."}});
                return;
            }
            StandInServer::sendJson(response, 200, {{"key", server.accounts().createGuest()}});
        });
    server.route("POST", "/accounts/v1/login/google/", "google-login",
                 providerLogin(server, "google"));
    server.route("POST", "/accounts/v1/login/apple/", "apple-login",
                 providerLogin(server, "apple"));
    server.route("GET", "/accounts/v2/user/profile/", "profile",
                 [&server](const httplib::Request &request, httplib::Response &response) {
                     const auto account = server.authorize(request, response);
                     if (account) {
                         StandInServer::sendJson(response, 200,
                                                 {{"id", account->id},
                                                  {"full_name", optionalText(account->fullName)},
                                                  {"email", optionalText(account->email)}});
                     }
                 });
    server.route(
        "POST", "/accounts/v1/delete/", "delete-account",
        [&server](const httplib::Request &request, httplib::Response &response) {
            if (!server.authorize(request, response)) {
                return;
            }
            const json body = json::parse(request.body, nullptr, false);
            const bool confirmed = body.is_object() &&
                                   textMember(body, "confirmation_msg") == "delete permanently" &&
                                   textMember(body, "bundle_id");
            if (!confirmed) {
                StandInServer::sendJson(response, 400, {{"detail", "Confirmation is missing."}});
                return;
            }
            server.accounts().remove(*StandInServer::tokenOf(request));
            StandInServer::sendJson(response, 200, {{"detail", "Account deleted."}});
        });
}

} // namespace ProcessingServer
