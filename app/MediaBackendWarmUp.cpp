#include "MediaBackendWarmUp.h"

#include "MediaBackendState.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QLoggingCategory>

namespace Tarnwick {

namespace {

Q_LOGGING_CATEGORY(lcStartup, "tarnwick.startup", QtWarningMsg)

// GLib's list node, as GStreamer hands out its feature lists.
struct ListNode
{
    void *data;
    ListNode *next;
    ListNode *previous;
};

// The few GStreamer functions the warm-up calls, found at run time: the
// program itself does not link GStreamer, Qt Multimedia's back end does.
struct GStreamer
{
    // gst_init_check(int *argc, char ***argv, GError **error)
    int (*initCheck)(int *, char ***, void **);
    // gst_device_provider_factory_list_get_device_providers(GstRank minrank)
    ListNode *(*deviceProviders)(int);
    // gst_plugin_feature_load(GstPluginFeature *feature)
    void *(*loadFeature)(void *);
    void (*unrefObject)(void *);
    void (*freeFeatureList)(ListNode *);

    explicit GStreamer(QLibrary &library)
        : initCheck(resolve<decltype(initCheck)>(library, "gst_init_check")),
          deviceProviders(resolve<decltype(deviceProviders)>(
              library, "gst_device_provider_factory_list_get_device_providers")),
          loadFeature(resolve<decltype(loadFeature)>(library, "gst_plugin_feature_load")),
          unrefObject(resolve<decltype(unrefObject)>(library, "gst_object_unref")),
          freeFeatureList(
              resolve<decltype(freeFeatureList)>(library, "gst_plugin_feature_list_free"))
    {
    }

    bool complete() const
    {
        return initCheck && deviceProviders && loadFeature && unrefObject && freeFeatureList;
    }

    template <typename Function> static Function resolve(QLibrary &library, const char *name)
    {
        return reinterpret_cast<Function>(library.resolve(name));
    }
};

// Any rank above none: every provider the back end's device monitor may start.
constexpr int anyProviderRank = 1;

// Loads the plugins of the audio and video device providers, which the back
// end's device list starts when the first player gets its audio output.
void loadDeviceProviders(const GStreamer &gstreamer)
{
    ListNode *providers = gstreamer.deviceProviders(anyProviderRank);
    for (ListNode *node = providers; node; node = node->next) {
        if (void *loaded = gstreamer.loadFeature(node->data)) {
            gstreamer.unrefObject(loaded);
        }
    }
    gstreamer.freeFeatureList(providers);
}

void setUpGStreamer()
{
    QElapsedTimer clock;
    clock.start();
    QLibrary library(QStringLiteral("gstreamer-1.0"), 0);
    const GStreamer gstreamer(library);
    if (!gstreamer.complete()) {
        // The back end reports its own failure when a player is made.
        qCInfo(lcStartup) << "media back end not set up early:" << library.errorString();
        return;
    }
    // A failure is the back end's to report: it calls the same function.
    if (gstreamer.initCheck(nullptr, nullptr, nullptr)) {
        loadDeviceProviders(gstreamer);
    }
    qCInfo(lcStartup) << "media back end set up in" << clock.elapsed() << "ms";
}

void setUpAndTell()
{
    setUpGStreamer();
    MediaBackendState::settingUpEnded();
}

} // namespace

MediaBackendWarmUp::MediaBackendWarmUp()
{
    MediaBackendState::settingUpStarted();
    m_thread = std::jthread(setUpAndTell);
}

} // namespace Tarnwick
