#include "WiFiUploadServer.h"

#include "DigestAuthenticator.h"
#include "PinAttemptLimiter.h"
#include "UploadReceiver.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QPointer>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <atomic>
#include <mutex>
#include <thread>

namespace iOS_MediaPicker {

namespace {

constexpr auto realm = "Tarnwick upload";
constexpr auto pagePath = ":/iOS_MediaPicker/wifi/UploadPage.html";
constexpr time_t readTimeoutSeconds = 30;
constexpr auto startDeadline = std::chrono::seconds(2);

QByteArray newPin()
{
    return QByteArray::number(QRandomGenerator::system()->bounded(10000)).rightJustified(4, '0');
}

QByteArray readPage()
{
    QFile page(QString::fromLatin1(pagePath));
    if (!page.open(QIODevice::ReadOnly)) {
        qFatal("The upload page is missing from the resources");
    }
    return page.readAll();
}

bool makePrivateFolder(const QString &folder)
{
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void setNoStore(httplib::Response &res)
{
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
}

} // namespace

// Everything the request threads share. It outlives the owner while the
// last requests drain after stop(); events reach the owner only while it
// still exists.
class WiFiUploadServer::Session
{
public:
    Session(WiFiUploadServer *owner, const Options &options, QByteArray pin)
        : options(options), auth(realm, std::move(pin), options.nonceLifetime), owner(owner),
          page(readPage().toStdString())
    {
        routes();
    }

    void detach()
    {
        stopping = true;
        const std::lock_guard lock(ownerMutex);
        owner = nullptr;
    }

    httplib::Server server;
    std::string hostHeader;
    std::atomic<bool> stopping{false};

private:
    template <typename Function> void post(Function function)
    {
        const std::lock_guard lock(ownerMutex);
        if (owner) {
            QMetaObject::invokeMethod(
                owner, [owner = owner, function] { function(owner); }, Qt::QueuedConnection);
        }
    }

    void routes()
    {
        server.set_read_timeout(readTimeoutSeconds);
        server.set_expect_100_continue_handler(
            [this](const httplib::Request &req, httplib::Response &res) {
                return admit(req, res, false) && acceptsBody(req, res) ? 100 : res.status;
            });
        server.Get("/", [this](const httplib::Request &req, httplib::Response &res) {
            if (admit(req, res, true)) {
                setNoStore(res);
                res.set_header("Content-Security-Policy",
                               "default-src 'self'; script-src 'unsafe-inline'; "
                               "style-src 'unsafe-inline'");
                res.set_content(page, "text/html; charset=utf-8");
            }
        });
        server.Get("/info", [this](const httplib::Request &req, httplib::Response &res) {
            if (admit(req, res, true)) {
                setNoStore(res);
                res.set_content(info(), "application/json");
            }
        });
        server.Post("/upload",
                    [this](const httplib::Request &req, httplib::Response &res,
                           const httplib::ContentReader &reader) { upload(req, res, reader); });
    }

    std::string info() const
    {
        const QJsonObject object{
            {QStringLiteral("allowedTypes"), QJsonArray::fromStringList(options.allowedTypes)},
            {QStringLiteral("freeBytes"), QStorageInfo(options.folder).bytesAvailable()}};
        return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    }

    bool admit(const httplib::Request &req, httplib::Response &res, bool consume)
    {
        const QString peer = QString::fromStdString(req.remote_addr);
        if (req.get_header_value("Host") != hostHeader) {
            res.status = 421;
            return false;
        }
        if (limiter.isLocked(peer)) {
            res.status = 429;
            return false;
        }
        using Verdict = DigestAuthenticator::Verdict;
        const Verdict verdict = auth.verify(
            QByteArray::fromStdString(req.get_header_value("Authorization")),
            QByteArray::fromStdString(req.method), QByteArray::fromStdString(req.target), consume);
        if (verdict == Verdict::Accepted) {
            return true;
        }
        if (verdict == Verdict::WrongSecret && wrongPin(peer)) {
            res.status = 429;
            return false;
        }
        challenge(res, verdict == Verdict::Stale);
        return false;
    }

    // Counts a wrong PIN; true when the peer is now locked out.
    bool wrongPin(const QString &peer)
    {
        const PinAttemptLimiter::Outcome outcome = limiter.recordWrongPin(peer);
        if (outcome.renewPin) {
            const QByteArray pin = newPin();
            auth.setSecret(pin);
            post([pin](WiFiUploadServer *owner) {
                owner->m_pin = QString::fromLatin1(pin);
                Q_EMIT owner->pinChanged();
            });
        }
        return outcome.locked;
    }

    void challenge(httplib::Response &res, bool stale)
    {
        res.status = 401;
        for (const QByteArray &value : auth.challenges(stale)) {
            res.headers.emplace("WWW-Authenticate", value.toStdString());
        }
    }

    bool acceptsBody(const httplib::Request &req, httplib::Response &res) const
    {
        if (!req.is_multipart_form_data()) {
            res.status = 415;
            return false;
        }
        if (req.has_header("Content-Length") &&
            req.get_header_value<uint64_t>("Content-Length") >
                static_cast<uint64_t>(QStorageInfo(options.folder).bytesAvailable())) {
            res.status = 507;
            return false;
        }
        return true;
    }

    void upload(const httplib::Request &req, httplib::Response &res,
                const httplib::ContentReader &reader)
    {
        if (!admit(req, res, true) || !acceptsBody(req, res)) {
            res.set_header("Connection", "close");
            return;
        }
        UploadReceiver receiver(options.folder, options.allowedTypes, stopping, events());
        const bool read = reader(
            [&](const httplib::MultipartFormData &part) {
                return receiver.beginPart(part.name, part.filename);
            },
            [&](const char *data, size_t size) { return receiver.write(data, size); });
        const UploadReceiver::Result result = receiver.finish(read);
        res.status = result == UploadReceiver::Result::Complete    ? 200
                     : result == UploadReceiver::Result::WrongType ? 415
                     : result == UploadReceiver::Result::NoSpace   ? 507
                                                                   : 400;
        if (result != UploadReceiver::Result::Complete) {
            res.set_header("Connection", "close");
        }
    }

    UploadReceiver::Events events()
    {
        return {
            [this](const QString &name) {
                const quint64 id = ++nextId;
                post([id, name](WiFiUploadServer *owner) {
                    Q_EMIT owner->arrivalStarted(id, name);
                });
                return id;
            },
            [this](quint64 id, qint64 bytes) {
                post([id, bytes](WiFiUploadServer *o) { Q_EMIT o->arrivalProgress(id, bytes); });
            },
            [this](quint64 id, const QString &path) {
                post([id, path](WiFiUploadServer *o) { Q_EMIT o->arrivalCompleted(id, path); });
            },
            [this](quint64 id) {
                post([id](WiFiUploadServer *owner) { Q_EMIT owner->arrivalFailed(id); });
            },
        };
    }

    const Options options;
    DigestAuthenticator auth;
    PinAttemptLimiter limiter;
    std::mutex ownerMutex;
    WiFiUploadServer *owner;
    const std::string page;
    std::atomic<quint64> nextId{0};
};

WiFiUploadServer::WiFiUploadServer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
}

WiFiUploadServer::~WiFiUploadServer()
{
    stop();
}

bool WiFiUploadServer::start()
{
    stop();
    const QString host =
        m_options.bindAddress.isEmpty() ? firstLanAddress() : m_options.bindAddress;
    if (host.isEmpty() || !makePrivateFolder(m_options.folder)) {
        return false;
    }
    const QByteArray pin = newPin();
    auto session = std::make_shared<Session>(this, m_options, pin);
    const int port = session->server.bind_to_any_port(host.toStdString());
    if (port <= 0) {
        return false;
    }
    session->hostHeader = QStringLiteral("%1:%2").arg(host).arg(port).toStdString();
    // The thread keeps the session until its last request has finished.
    std::thread([session] { session->server.listen_after_bind(); }).detach();
    const auto deadline = std::chrono::steady_clock::now() + startDeadline;
    while (!session->server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    m_session = std::move(session);
    m_pin = QString::fromLatin1(pin);
    m_address =
        QUrl(QStringLiteral("http://%1/").arg(QString::fromStdString(m_session->hostHeader)));
    return true;
}

void WiFiUploadServer::stop()
{
    if (!m_session) {
        return;
    }
    m_session->detach();
    m_session->server.stop();
    m_session.reset();
    m_address.clear();
    m_pin.clear();
}

bool WiFiUploadServer::isRunning() const
{
    return m_session != nullptr;
}

QUrl WiFiUploadServer::address() const
{
    return m_address;
}

QString WiFiUploadServer::pin() const
{
    return m_pin;
}

QString WiFiUploadServer::firstLanAddress()
{
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if ((interface.flags() & wanted) != wanted ||
            interface.flags().testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                return entry.ip().toString();
            }
        }
    }
    return {};
}

} // namespace iOS_MediaPicker
