#include "DenoiseStandIn.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QUrl>

#include <stdexcept>

namespace DenoiseTest {

QJsonObject DenoiseStandIn::control(const QJsonObject &request) const
{
    httplib::Client client("127.0.0.1", QUrl(baseUrl()).port());
    const auto result = client.Post(
        "/__control/denoise", QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString(),
        "application/json");
    if (!result || result->status != 200) {
        throw std::runtime_error("the stand-in server refused the denoise control request");
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
}

} // namespace DenoiseTest
