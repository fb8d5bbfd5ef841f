#pragma once

#include <optional>

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

namespace TarnwickPlatform {

struct SecretDocument;

// The program's secrets (the server token, the provider tokens), kept in the
// desktop keyring through the Secret Service and mirrored in memory so that
// reads are synchronous. load() reads them once at start; every change goes
// to memory at once and to the keyring right after (writes are queued and
// never reorder). Where no Secret Service answers, the secrets live in a file
// only the user may read (mode 0600) under the user's data folder, and the
// log says so once; secrets left in that file from an earlier run move into
// the keyring once it answers. A run whose keyring write failed leaves its
// whole set there, which then replaces the keyring's; a run that never reached
// the keyring leaves only its own values, which go under the keyring's. Values
// are never logged. value(), setValue() and remove() may be called from any
// thread; the keyring work runs on the store's thread.
class SecretStore : public QObject
{
    Q_OBJECT

public:
    enum class Storage { NotLoaded, Keyring, File };

    struct Options
    {
        // Keyring entry: service name and key of the one entry holding all secrets.
        QString service;
        QString entry = QStringLiteral("secrets");
        // The fallback file.
        QString fallbackPath;
        // False skips the keyring and uses the file.
        bool useKeyring = true;
        // How long load() waits for the Secret Service.
        int keyringTimeoutMs = 10000;
    };

    // The program's store: service "<organisation>/<application>", fallback
    // file "secrets.json" in the application's data folder. It flushes its
    // writes when the application is about to quit.
    static SecretStore &shared();
    static Options defaultOptions();

    explicit SecretStore(Options options, QObject *parent = nullptr);
    ~SecretStore() override;

    // Reads every secret into memory (blocking), replacing what memory held.
    // False when neither the keyring nor the fallback file could be read;
    // the store then starts empty. Before load(), changes stay in memory.
    bool load();

    std::optional<QString> value(const QString &key) const;
    void setValue(const QString &key, const QString &value);
    void remove(const QString &key);

    // Waits (running the event loop) until every queued write has reached
    // the keyring or the file; false on time-out. Called at exit.
    bool flush(int timeoutMs = 10000);

    Storage storage() const { return m_storage; }
    QString fallbackPath() const { return m_options.fallbackPath; }

private:
    bool loadFromKeyring();
    bool loadFromFile();
    void adoptFallbackFile();
    void useFallbackFile(const QString &reason);
    void scheduleWrite();
    void writeToKeyring();
    void keyringWriteFinished(bool success, const QString &errorText);
    bool writeFile();

    enum class Merge { Replace, KeepExisting };
    SecretDocument document(bool replacesKeyring) const;
    // False when the bytes are no secrets document. A document that replaces
    // the keyring's set is taken whole, whatever the merge asked for.
    bool take(const QByteArray &data, Merge merge);
    void take(const SecretDocument &document, Merge merge);

    Options m_options;
    mutable QMutex m_mutex;
    QHash<QString, QString> m_values;
    Storage m_storage = Storage::NotLoaded;
    bool m_writeRunning = false;
    bool m_writePending = false;
    bool m_removeFileAfterWrite = false;
    // Whether the fallback file, when written, holds the whole newer set.
    bool m_fileReplacesKeyring = false;
};

} // namespace TarnwickPlatform
