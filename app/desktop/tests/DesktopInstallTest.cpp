#include "ChildProcess.h"
#include "FileInfoVerifier.h"
#include "TarnwickApp.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

namespace {

const QString bundleId = QStringLiteral(TARNWICK_BUNDLE_ID);
const QString desktopEntryPath = QStringLiteral("share/applications/") + bundleId + ".desktop";
const QString metainfoPath = QStringLiteral("share/metainfo/") + bundleId + ".metainfo.xml";
const QString iconFolder = QStringLiteral("share/icons/hicolor/scalable/apps/");

// The build tree installed once into a temporary prefix, for every test here.
class DesktopInstallTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prefix = std::make_unique<QTemporaryDir>();
        install = TarnwickTest::ChildProcess::run({TARNWICK_CMAKE_COMMAND, "--install",
                                                   TARNWICK_BUILD_DIR, "--prefix",
                                                   prefix->path().toStdString()});
    }

    static void TearDownTestSuite() { prefix.reset(); }

    void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.out << install.err; }

    static QString installed(const QString &relativePath) { return prefix->filePath(relativePath); }

    // The value of a key of the [Desktop Entry] group.
    static QString desktopEntryValue(const QString &key)
    {
        QFile file(installed(desktopEntryPath));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
        bool inEntry = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                inEntry = line == QStringLiteral("[Desktop Entry]");
            } else if (inEntry && line.startsWith(key + QLatin1Char('='))) {
                return line.mid(key.size() + 1);
            }
        }
        return {};
    }

    static QStringList desktopEntryList(const QString &key)
    {
        return desktopEntryValue(key).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }

    static QStringList acceptedExtensions()
    {
        return QuillfernKit::FileInfoVerifier().downloadFormats();
    }

    static inline std::unique_ptr<QTemporaryDir> prefix;
    static inline TarnwickTest::ChildResult install;
};

TEST_F(DesktopInstallTest, InstallsTheProgramAndItsDesktopFiles)
{
    const QStringList files = {QStringLiteral("bin/tarnwick"), desktopEntryPath, metainfoPath,
                               iconFolder + QStringLiteral("tarnwick.svg")};
    for (const QString &file : files) {
        EXPECT_TRUE(QFileInfo(installed(file)).isFile()) << file.toStdString();
    }
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/tarnwick"))).isExecutable());
}

TEST_F(DesktopInstallTest, ValidatorsAcceptTheInstalledFiles)
{
    const std::string entry = installed(desktopEntryPath).toStdString();
    const std::string metainfo = installed(metainfoPath).toStdString();
    const std::string root = prefix->path().toStdString();
    const std::vector<std::vector<std::string>> validations = {
        {"desktop-file-validate", entry},
        {"appstreamcli", "validate", "--no-net", metainfo},
        {"appstreamcli", "validate-tree", "--no-net", root},
    };
    for (const auto &commandLine : validations) {
        const TarnwickTest::ChildResult result = TarnwickTest::ChildProcess::run(commandLine);
        EXPECT_EQ(result.exitCode, 0) << commandLine[0] << " " << commandLine[1] << "\n"
                                      << result.out << result.err;
        // desktop-file-validate passes with warnings; none are wanted either.
        EXPECT_EQ(result.out.find("warning:"), std::string::npos) << result.out;
    }
}

TEST_F(DesktopInstallTest, DesktopEntryStartsTheProgramWithTheFile)
{
    EXPECT_EQ(desktopEntryValue(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(desktopEntryValue(QStringLiteral("Exec")), QStringLiteral("tarnwick %f"));
    EXPECT_TRUE(
        desktopEntryList(QStringLiteral("Categories")).contains(QStringLiteral("AudioVideo")));
}

TEST_F(DesktopInstallTest, IconNamesAnInstalledFile)
{
    const QString icon = desktopEntryValue(QStringLiteral("Icon"));
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_TRUE(QFileInfo(installed(iconFolder + icon + QStringLiteral(".svg"))).isFile())
        << icon.toStdString();
}

TEST_F(DesktopInstallTest, EachMimeTypeMapsBackToAnAcceptedExtension)
{
    const QStringList types = desktopEntryList(QStringLiteral("MimeType"));
    ASSERT_FALSE(types.isEmpty());
    const QMimeDatabase database;
    const QStringList accepted = acceptedExtensions();
    for (const QString &name : types) {
        const QMimeType type = database.mimeTypeForName(name);
        ASSERT_TRUE(type.isValid()) << name.toStdString();
        // ".ts" also names translation sources, which the program does not open.
        EXPECT_FALSE(type.inherits(QStringLiteral("text/plain"))) << name.toStdString();
        QStringList shared = type.suffixes();
        shared.removeIf([&](const QString &suffix) { return !accepted.contains(suffix); });
        EXPECT_FALSE(shared.isEmpty())
            << name.toStdString() << " has none of the accepted suffixes";
    }
}

TEST_F(DesktopInstallTest, EveryAcceptedMediaExtensionHasItsTypeListed)
{
    const QStringList types = desktopEntryList(QStringLiteral("MimeType"));
    const QMimeDatabase database;
    for (const QString &extension : acceptedExtensions()) {
        const QMimeType type = database.mimeTypeForFile(QStringLiteral("file.") + extension,
                                                        QMimeDatabase::MatchExtension);
        const QString top = type.name().section(QLatin1Char('/'), 0, 0);
        if (top == QStringLiteral("audio") || top == QStringLiteral("video")) {
            EXPECT_TRUE(types.contains(type.name()))
                << extension.toStdString() << ": " << type.name().toStdString();
        }
    }
}

TEST_F(DesktopInstallTest, MetainfoNamesTheEntryAndTheCurrentVersion)
{
    QFile file(installed(metainfoPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id;
    QString launchable;
    QStringList releases;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("id")) {
            id = xml.readElementText();
        } else if (xml.name() == QStringLiteral("launchable")) {
            launchable = xml.readElementText();
        } else if (xml.name() == QStringLiteral("release")) {
            releases.append(xml.attributes().value(QStringLiteral("version")).toString());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, bundleId);
    EXPECT_EQ(launchable, bundleId + QStringLiteral(".desktop"));
    ASSERT_FALSE(releases.isEmpty());
    // AppStream lists the newest release first.
    EXPECT_EQ(releases.first(), QStringLiteral(TARNWICK_VERSION));
}

TEST(DesktopFileName, IsTheBundleIdentifier)
{
    Tarnwick::TarnwickApp::configureApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), bundleId);
}

} // namespace
