#include <DeviceIdentifier.h>

#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using TarnwickPlatform::DeviceIdentifier;

const QString key = QString::fromLatin1(DeviceIdentifier::settingsKey);

TEST(DeviceIdentifierTest, MadeOnceInUpperCaseAndKeptInTheSettings)
{
    QSettings().remove(key);

    const QString first = DeviceIdentifier::vendorIdentifier();

    const QRegularExpression canonical(
        "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    EXPECT_TRUE(canonical.match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(QUuid(first).version(), QUuid::Random);
    EXPECT_EQ(QSettings().value(key).toString(), first);
    EXPECT_EQ(DeviceIdentifier::vendorIdentifier(), first);
}

TEST(DeviceIdentifierTest, AStoredIdentifierIsReadInUpperCase)
{
    QSettings().setValue(key, "0f6b7c1e-2d3a-4b5c-8d9e-0a1b2c3d4e5f");
    EXPECT_EQ(DeviceIdentifier::vendorIdentifier(), "0F6B7C1E-2D3A-4B5C-8D9E-0A1B2C3D4E5F");
}

TEST(DeviceIdentifierTest, AnUnusableStoredValueIsReplaced)
{
    QSettings().setValue(key, "not a uuid");
    const QString made = DeviceIdentifier::vendorIdentifier();
    EXPECT_FALSE(QUuid(made).isNull());
    EXPECT_EQ(QSettings().value(key).toString(), made);
    QSettings().remove(key);
}

} // namespace
