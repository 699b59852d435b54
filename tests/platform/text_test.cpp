/*
 * Checks the text, rounding and date helpers on literal inputs; each test stands alone and needs
 * no server or other set-up.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/dates.h"
#include "platform/maths.h"

namespace Vyrmane {
namespace {

TEST(Texts, CountCharactersAndRepairWhatIsMalformed) {
    // Two Chinese characters, a letter and an emoji count as 4, though they take eleven bytes in
    // UTF-8 and five units in UTF-16.
    EXPECT_EQ(Texts::Length("玄武a😀"), 4U);
    EXPECT_EQ(Texts::Prefix("玄武门", 2), "玄武");
    EXPECT_EQ(Texts::Substring("玄武门", 2, 9), "门");
    EXPECT_EQ(Texts::Trim("　 玄 武\n"), "玄 武");
    EXPECT_EQ(Texts::ToUtf16("😀").size(), 2U);
    EXPECT_EQ(Texts::ToUtf16("a\xff"), u"a\ufffd");
    EXPECT_EQ(Texts::FromUtf16(std::u16string{u'a', 0xd83d}), "a\ufffd");
}

TEST(Texts, CompareInDictionaryOrder) {
    EXPECT_LT(Texts::Compare("apple", "Banana"), 0);
    EXPECT_LT(Texts::Compare("白虎", "朱雀"), 0) << "by pinyin, against the order of the code points";
    EXPECT_TRUE(Texts::EqualsIgnoreCase("ÉLAN", "élan"));
}

TEST(Texts, ParseOnlyWholeIntegers) {
    EXPECT_EQ(Texts::ParseInt(" +12 "), 12);
    EXPECT_EQ(Texts::ParseInt("-3"), -3);
    // The last one is one more than a 32-bit int can hold.
    for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(Texts::ParseInt(bad)) << bad;
}

TEST(Maths, HalvesRoundToEven) {
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2; 1e30 stops at INT_MAX.
    for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT_MAX}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Dates, ReadAndWrite) {
    const auto time = Dates::Parse("2024-02-29T08:30:05.25+08:00");
    ASSERT_TRUE(time);
    // 08:30:05 at +08:00 is 00:30:05 in UTC, and the fraction .25 is written as 250 milliseconds.
    EXPECT_EQ(Dates::FormatUtc(*time, "yyyyMMdd_HHmmss_fff"), "20240229_003005_250");
    EXPECT_EQ(Dates::FormatLocal(Dates::Parse("2026-07-01 09:15").value(), "MM-dd HH:mm"), "07-01 09:15");
    for (const char* bad : {"", "yesterday", "2023-02-29", "2024-01-01T25:00", "2024-01-01x"})
        EXPECT_FALSE(Dates::Parse(bad)) << bad;
}

}  // namespace
}  // namespace Vyrmane
