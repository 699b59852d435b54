/*
 * Checks how records declared with VYR_RECORD are written to and read from JSON. Two small nested
 * records cover text, numbers, flags, an optional and a list. Writing must produce valid JSON
 * whatever the values are, while reading tolerates gaps but rejects wrong types and malformed text
 * as a whole.
 */
#include "platform/json.h"

#include <limits>

#include <gtest/gtest.h>

namespace Vyrmane {
namespace {

struct Part {
    int count = 1;
    VYR_RECORD(Part, count)
};

struct Whole {
    std::string name;
    float price = 0;
    bool sold = false;
    std::optional<Part> spare;
    std::vector<Part> parts;
    VYR_RECORD(Whole, name, price, sold, spare, parts)
};

TEST(Json, WritesEveryMemberInOrderAndNeverNull) {
    // An empty optional is written as a default Part, so the count of 1 comes from the member's
    // initializer.
    EXPECT_EQ(Json::Write(Whole{}), R"({"name":"","price":0,"sold":false,"spare":{"count":1},"parts":[]})");
    EXPECT_EQ(Json::Write(Whole{"牌\"\n\xff", 0.1F, true, Part{-2}, {{3}, {4}}}),
              "{\"name\":\"牌\\\"\\n\uFFFD\","
              R"("price":0.1,"sold":true,"spare":{"count":-2},"parts":[{"count":3},{"count":4}]})");
    // JSON has no infinity, so 0 takes its place.
    EXPECT_EQ(Json::Write(std::vector{std::numeric_limits<float>::infinity()}), "[0]");
}

TEST(Json, MissingAndNullMembersKeepTheirDefaults) {
    // The unknown "x" is skipped, and the empty object in "parts" keeps the default count of 1.
    const Whole whole =
        Json::Read<Whole>(
            R"({"x":[{}], "name":"\u724c", "price":2, "spare":null, "parts":[{}, {"count":5}]})")
            .value();
    EXPECT_EQ(whole.name, "牌");
    EXPECT_EQ(whole.price, 2);
    EXPECT_FALSE(whole.spare);
    EXPECT_EQ(Json::Write(whole.parts), R"([{"count":1},{"count":5}])");
}

TEST(Json, BadTextsGiveNothing) {
    // The brackets balance, so only depth can fail this text: the outer object adds one level to
    // kMaxDepth arrays.
    const std::string deep =
        "{\"x\":" + std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']') + "}";
    // 2147483648 is one more than an int holds, and 1e300 is beyond float; neither may be clamped.
    for (const char* text :
         {"", "null", "[]", "{", "{}{}", R"({"name":1})", R"({"sold":"true"})", R"({"parts":{}})",
          R"({"spare":{"count":2147483648}})", R"({"price":1e300})", "{\"name\":\"\xff\"}", deep.c_str()})
        EXPECT_FALSE(Json::Read<Whole>(text)) << text;
}

}  // namespace
}  // namespace Vyrmane
