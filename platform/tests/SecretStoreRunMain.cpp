// One run of the program's secret store, for tests that need a run to lose
// its keyring or never reach one:
//   platform_secretstore_run SERVICE FALLBACK_FILE [--no-bus] [--lose-keyring]
//       [set KEY VALUE | remove KEY]...
// --no-bus points the session bus at nothing before anything opens it;
// --lose-keyring closes the bus connection right after load(), so the
// changes' keyring writes fail. Prints where the secrets ended up ("keyring"
// or "file"); exits 1 when the store could not load or flush.
#include "SecretStore.h"

#include <cstdio>
#include <cstdlib>
#include <gio/gio.h>

#include <QCoreApplication>
#include <QStringList>

using TarnwickPlatform::SecretStore;

namespace {

void closeSessionBus()
{
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus) {
        g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
    }
}

bool applyChanges(SecretStore &store, QStringList arguments)
{
    while (!arguments.isEmpty()) {
        const QString command = arguments.takeFirst();
        if (command == QLatin1String("set") && arguments.size() >= 2) {
            const QString key = arguments.takeFirst();
            store.setValue(key, arguments.takeFirst());
        } else if (command == QLatin1String("remove") && !arguments.isEmpty()) {
            store.remove(arguments.takeFirst());
        } else {
            std::fprintf(stderr, "unknown change: %s\n", command.toUtf8().constData());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList raw = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list.append(QString::fromLocal8Bit(argv[i]));
        }
        return list;
    }();
    if (raw.contains(QLatin1String("--no-bus"))) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnwick-test-bus", 1);
    }
    QCoreApplication app(argc, argv);
    QStringList arguments = raw;
    arguments.removeAll(QLatin1String("--no-bus"));
    const bool loseKeyring = arguments.removeAll(QLatin1String("--lose-keyring")) > 0;
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: platform_secretstore_run SERVICE FALLBACK_FILE [options] "
                             "[set KEY VALUE | remove KEY]...\n");
        return 2;
    }
    SecretStore::Options options;
    options.service = arguments.takeFirst();
    options.fallbackPath = arguments.takeFirst();
    options.keyringTimeoutMs = 3000;
    SecretStore store(options);
    if (!store.load()) {
        return 1;
    }
    if (loseKeyring) {
        closeSessionBus();
    }
    if (!applyChanges(store, arguments) || !store.flush()) {
        return 1;
    }
    std::printf("%s\n", store.storage() == SecretStore::Storage::File ? "file" : "keyring");
    return 0;
}
