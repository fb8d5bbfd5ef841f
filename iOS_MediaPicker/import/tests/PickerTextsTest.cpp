#include "PickerTexts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace iOS_MediaPicker;

namespace {

// Translates one key of the picker's context.
class OneTextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String(PickerTexts::context) &&
            QLatin1String(sourceText) == QLatin1String("Invalid URL format.")) {
            return QStringLiteral("Adresse ungültig.");
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(PickerTextsTest, WithoutTranslationsEachTextIsItsKey)
{
    EXPECT_EQ(PickerTexts::importFromURL(), QStringLiteral("Import from URL"));
    EXPECT_EQ(PickerTexts::downloadTimedOut(),
              QStringLiteral("Download timed out. Please check your connection."));
    EXPECT_EQ(PickerTexts::openLinkHint(),
              QStringLiteral("Open this link in your device\u2019s browser to send files."));
    EXPECT_EQ(PickerTexts::securityNote(),
              QStringLiteral("Files are sent over your local WiFi without encryption \u2014 only "
                             "use a network you trust."));
    EXPECT_EQ(PickerTexts::notEnoughDiskSpace(),
              QStringLiteral("Not enough free disk space for this file."));
}

TEST(PickerTextsTest, AHostTranslationReplacesTheTextOnFirstRead)
{
    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString first = PickerTexts::invalidURLFormat();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(first, QStringLiteral("Adresse ungültig."));
    // Looked up once: the value stays for the life of the process.
    EXPECT_EQ(PickerTexts::invalidURLFormat(), first);
}
