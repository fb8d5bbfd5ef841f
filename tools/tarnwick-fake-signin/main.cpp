// Serves the tests' fake sign-in service on 127.0.0.1 at a free port until
// SIGTERM or SIGINT. The first line on stdout is its base address, printed
// once it listens and once the settings file (when asked for) is written.

#include <FakeSignInProvider.h>
#include <GoogleSignInConfiguration.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

#include <csignal>
#include <cstdio>

namespace {

using TarnwickPlatform::GoogleSignInConfiguration;
using TarnwickPlatformTest::FakeSignInProvider;

const QCommandLineOption givenNameOption(QStringLiteral("given-name"),
                                         QStringLiteral("The user's given name."),
                                         QStringLiteral("NAME"));
const QCommandLineOption familyNameOption(QStringLiteral("family-name"),
                                          QStringLiteral("The user's family name."),
                                          QStringLiteral("NAME"));
const QCommandLineOption emailOption(QStringLiteral("email"),
                                     QStringLiteral("The user's e-mail address."),
                                     QStringLiteral("ADDRESS"));
const QCommandLineOption pictureOption(QStringLiteral("picture"),
                                       QStringLiteral("The address of the user's picture."),
                                       QStringLiteral("URL"));
const QCommandLineOption settingsOption(
    QStringLiteral("sign-in-settings"),
    QStringLiteral("Writes the Google keys that point a program at this service into this "
                   "sign-in settings file (e.g. ~/.config/Tarnwick/sign-in.conf)."),
    QStringLiteral("FILE"));

void parse(QCommandLineParser &parser, const QCoreApplication &app)
{
    parser.setApplicationDescription(
        QStringLiteral("Serves a fake Google and Apple sign-in service on 127.0.0.1; prints its "
                       "base address as the first line and runs until stopped."));
    parser.addHelpOption();
    parser.addOptions(
        {givenNameOption, familyNameOption, emailOption, pictureOption, settingsOption});
    parser.process(app);
}

FakeSignInProvider::Claims claimsFrom(const QCommandLineParser &parser)
{
    FakeSignInProvider::Claims claims;
    const auto take = [&parser](const QCommandLineOption &option, QString &field) {
        if (parser.isSet(option)) {
            field = parser.value(option);
        }
    };
    take(givenNameOption, claims.givenName);
    take(familyNameOption, claims.familyName);
    take(emailOption, claims.email);
    take(pictureOption, claims.picture);
    return claims;
}

// The client secret goes only into the file, never to the output.
bool writeSettings(const QString &path, const GoogleSignInConfiguration &google)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(GoogleSignInConfiguration::clientIdKey, google.clientId);
    settings.setValue(GoogleSignInConfiguration::clientSecretKey, google.clientSecret);
    settings.setValue(GoogleSignInConfiguration::authorizationUrlKey,
                      google.authorizationUrl.toString());
    settings.setValue(GoogleSignInConfiguration::tokenUrlKey, google.tokenUrl.toString());
    settings.setValue(GoogleSignInConfiguration::scopesKey, google.scopes.join(QLatin1Char(' ')));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parse(parser, app);

    // Blocked before the service's thread starts, so that thread inherits it
    // and the signals wait for sigwait() below.
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    FakeSignInProvider provider;
    provider.setClaims(claimsFrom(parser));
    if (parser.isSet(settingsOption) &&
        !writeSettings(parser.value(settingsOption), provider.googleConfiguration())) {
        std::fprintf(stderr, "tarnwick-fake-signin: cannot write %s\n",
                     qPrintable(parser.value(settingsOption)));
        return 1;
    }
    std::printf("%s\n", qPrintable(provider.baseUrl().toString()));
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
