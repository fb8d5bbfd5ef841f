#include "SecretStore.h"

#include "PlatformLog.h"
#include "SecretDocument.h"
#include "SecretFile.h"

#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>
#include <qt6keychain/keychain.h>
#include <QTimer>

namespace TarnwickPlatform {

namespace {

// Runs a keychain job to its end or the time-out; false on time-out, when
// the job is left to delete itself once it ends.
bool runBlocking(QKeychain::Job *job, int timeoutMs)
{
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished) {
        job->disconnect(&loop);
        job->setAutoDelete(true);
    }
    return finished;
}

} // namespace

SecretStore &SecretStore::shared()
{
    static SecretStore *store = [] {
        auto *created = new SecretStore(defaultOptions(), QCoreApplication::instance());
        if (QCoreApplication::instance()) {
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, created,
                    [created] { created->flush(); });
        }
        return created;
    }();
    return *store;
}

SecretStore::Options SecretStore::defaultOptions()
{
    Options options;
    // TARNWICK_KEYRING_SERVICE names another keyring entry, so that separate
    // profiles (and test runs) never read or overwrite each other's secrets.
    options.service = qEnvironmentVariable("TARNWICK_KEYRING_SERVICE");
    if (options.service.isEmpty()) {
        options.service = QCoreApplication::organizationName() + QLatin1Char('/') +
                          QCoreApplication::applicationName();
    }
    options.fallbackPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/secrets.json");
    return options;
}

SecretStore::SecretStore(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
}

SecretStore::~SecretStore() = default;

bool SecretStore::load()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_values.clear();
    }
    m_fileReplacesKeyring = false;
    if (m_options.useKeyring && loadFromKeyring()) {
        m_storage = Storage::Keyring;
        adoptFallbackFile();
        return true;
    }
    m_storage = Storage::File;
    return loadFromFile();
}

bool SecretStore::loadFromKeyring()
{
    auto *job = new QKeychain::ReadPasswordJob(m_options.service);
    job->setKey(m_options.entry);
    if (!runBlocking(job, m_options.keyringTimeoutMs)) {
        useFallbackFile(QStringLiteral("the Secret Service did not answer"));
        return false;
    }
    const std::unique_ptr<QKeychain::ReadPasswordJob> finishedJob(job);
    switch (job->error()) {
    case QKeychain::NoError:
        if (!take(job->binaryData(), Merge::Replace)) {
            qCWarning(lcPlatform)
                << "The keyring entry of the secrets is unreadable; starting empty.";
        }
        return true;
    case QKeychain::EntryNotFound:
        return true;
    default:
        useFallbackFile(job->errorString());
        return false;
    }
}

bool SecretStore::loadFromFile()
{
    const std::optional<QByteArray> data = SecretFile::read(m_options.fallbackPath);
    if (!data) {
        qCWarning(lcPlatform) << "Couldn't read the secrets file" << m_options.fallbackPath;
        return false;
    }
    if (data->isEmpty()) {
        return true;
    }
    const std::optional<SecretDocument> document = SecretDocument::parse(*data);
    if (!document) {
        qCWarning(lcPlatform) << "The secrets file is unreadable; starting empty.";
        return true;
    }
    // Still the newer set when the keyring answers again.
    m_fileReplacesKeyring = document->replacesKeyring;
    take(*document, Merge::Replace);
    return true;
}

// The fallback file moves into the keyring and goes once the keyring holds
// it. Written after a failed keyring write, it is the newer whole set and
// replaces the keyring's; written while no keyring answered, its values go
// under the keyring's.
void SecretStore::adoptFallbackFile()
{
    if (!QFile::exists(m_options.fallbackPath)) {
        return;
    }
    const std::optional<QByteArray> data = SecretFile::read(m_options.fallbackPath);
    if (data && !data->isEmpty()) {
        take(*data, Merge::KeepExisting);
    }
    qCInfo(lcPlatform) << "Moving the secrets of" << m_options.fallbackPath << "into the keyring.";
    m_removeFileAfterWrite = true;
    scheduleWrite();
}

void SecretStore::useFallbackFile(const QString &reason)
{
    qCWarning(lcPlatform).noquote()
        << QStringLiteral("No Secret Service is available (%1); keeping secrets in %2, readable "
                          "only by you.")
               .arg(reason, m_options.fallbackPath);
}

std::optional<QString> SecretStore::value(const QString &key) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void SecretStore::setValue(const QString &key, const QString &value)
{
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_values.constFind(key);
        if (found != m_values.constEnd() && *found == value) {
            return;
        }
        m_values.insert(key, value);
    }
    QMetaObject::invokeMethod(this, &SecretStore::scheduleWrite);
}

void SecretStore::remove(const QString &key)
{
    bool removed = false;
    {
        const QMutexLocker lock(&m_mutex);
        removed = m_values.remove(key) > 0;
    }
    if (removed) {
        QMetaObject::invokeMethod(this, &SecretStore::scheduleWrite);
    }
}

bool SecretStore::flush(int timeoutMs)
{
    if (!m_writeRunning) {
        return true;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!m_writeRunning) {
            loop.quit();
        }
    });
    deadline.start(timeoutMs);
    poll.start(5);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !m_writeRunning;
}

void SecretStore::scheduleWrite()
{
    if (m_storage == Storage::NotLoaded) {
        // Until load() has chosen where the secrets live, changes stay in memory.
        return;
    }
    if (m_storage == Storage::File) {
        if (!writeFile()) {
            qCWarning(lcPlatform) << "Couldn't write the secrets file" << m_options.fallbackPath;
        }
        return;
    }
    if (m_writeRunning) {
        m_writePending = true;
        return;
    }
    writeToKeyring();
}

void SecretStore::writeToKeyring()
{
    m_writeRunning = true;
    m_writePending = false;
    auto *job = new QKeychain::WritePasswordJob(m_options.service);
    job->setKey(m_options.entry);
    job->setBinaryData(document(false).toJson());
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        keyringWriteFinished(job->error() == QKeychain::NoError, job->errorString());
    });
    job->start();
}

void SecretStore::keyringWriteFinished(bool success, const QString &errorText)
{
    m_writeRunning = false;
    if (!success) {
        m_storage = Storage::File;
        m_fileReplacesKeyring = true;
        m_removeFileAfterWrite = false;
        useFallbackFile(errorText);
        scheduleWrite();
        return;
    }
    if (m_removeFileAfterWrite) {
        m_removeFileAfterWrite = false;
        QFile::remove(m_options.fallbackPath);
    }
    if (m_writePending) {
        writeToKeyring();
    }
}

bool SecretStore::writeFile()
{
    return SecretFile::write(m_options.fallbackPath, document(m_fileReplacesKeyring).toJson());
}

SecretDocument SecretStore::document(bool replacesKeyring) const
{
    const QMutexLocker lock(&m_mutex);
    return SecretDocument{m_values, replacesKeyring};
}

bool SecretStore::take(const QByteArray &data, Merge merge)
{
    const std::optional<SecretDocument> document = SecretDocument::parse(data);
    if (document) {
        take(*document, document->replacesKeyring ? Merge::Replace : merge);
    }
    return document.has_value();
}

void SecretStore::take(const SecretDocument &document, Merge merge)
{
    const QMutexLocker lock(&m_mutex);
    if (merge == Merge::Replace) {
        m_values = document.values;
        return;
    }
    for (auto it = document.values.constBegin(); it != document.values.constEnd(); ++it) {
        if (!m_values.contains(it.key())) {
            m_values.insert(it.key(), it.value());
        }
    }
}

} // namespace TarnwickPlatform
