#include "text/Transform.h"
#include "text/Utils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

TEST(TextHelpers, CompareTextsWithAndWithoutCase)
{
    EXPECT_TRUE(Utils::compare(std::string("aac"), std::string("AAC"), true));
    EXPECT_FALSE(Utils::compare(std::string("aac"), std::string("AAC"), false));
    EXPECT_TRUE(Utils::compare(std::string("High"), std::string("High"), false));
    EXPECT_FALSE(Utils::compare(std::string("aac"), std::string("aac "), true));
    EXPECT_TRUE(Utils::compare(std::string(""), std::string(""), true));
}

TEST(TextHelpers, CompareNumbers)
{
    EXPECT_TRUE(Utils::compare(3, 3));
    EXPECT_FALSE(Utils::compare(3, 4));
    EXPECT_TRUE(Utils::compare(29.97f, 29.97f));
    EXPECT_FALSE(Utils::compare(0.1 + 0.2, 0.3));
    EXPECT_TRUE(Utils::compare(0.1 + 0.2, 0.3, 1e-6f));
    EXPECT_FALSE(Utils::compare(1.0, 1.5, 0.5f));
    EXPECT_TRUE(Utils::compare(1.0, 1.4, 0.5f));
}

TEST(TextHelpers, CaseMappingTouchesOnlyAsciiLetters)
{
    EXPECT_EQ(Transform::toLower("MP3-Ab_Z"), "mp3-ab_z");
    EXPECT_EQ(Transform::toUpper("mp3-ab_z"), "MP3-AB_Z");
    const std::string latin1("\xC4\xE4", 2);
    EXPECT_EQ(Transform::toLower(latin1), latin1);
    EXPECT_EQ(Transform::toUpper(latin1), latin1);
}

TEST(TextHelpers, DecimalTextIgnoresTheLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(Utils::toStringWithTwoDecimalPoints(29.97), "29.97");
    EXPECT_EQ(Utils::toStringWithTwoDecimalPoints(30.0), "30.00");
    EXPECT_EQ(Utils::toStringWithTwoDecimalPoints(23.976), "23.98");
    EXPECT_EQ(Utils::toStringWithTwoDecimalPoints(static_cast<float>(29.97)), "29.97");
    EXPECT_EQ(Utils::toStringWithSixDecimalPoints(1.5), "1.500000");
    EXPECT_EQ(Utils::toStringWithSixDecimalPoints(0.5), "0.500000");
    std::setlocale(LC_NUMERIC, saved.c_str());
}
