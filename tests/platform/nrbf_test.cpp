/*
 * Tests the MS-NRBF binary format from both sides: the exact bytes written for a small record, and
 * a larger object graph that must come back with values, subclasses and shared references intact.
 * The decoder is then given cut, damaged and malicious streams. It reports failure through an
 * error text that is empty on success, so the tests compare that text instead of catching
 * exceptions.
 */
#include "platform/nrbf.h"

#include <gtest/gtest.h>

#include "support/platform/sample_graph.h"

namespace Vyrmane::Testing {
namespace {

using namespace std::string_literals;

struct Path {
    Season season = Season::Spring;
    std::vector<Spot> spots;
    std::vector<std::string> signs;

    VYR_RECORD(Path, season, spots, signs)
};

// The s suffix is needed because the text contains zero bytes; a plain literal would end at the
// first one when turned into a string.
const std::string kHeader = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;

std::string DecodeError(ByteView stream) {
    Garden garden;
    return Nrbf::Decode(stream, garden).error;
}

TEST(Nrbf, WritesThePublishedLayout) {
    // Names carry their length in front: 0x3e is the 62 characters of the library name, and 0x0c
    // the 12 of Vyrmane.Path. Changing a name means changing that byte too.
    const std::string expected =
        kHeader + "\x0c\2\0\0\0\x3eVyrmane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"s +
        // The root: its name, three members, their types, the class of the first, the library.
        "\5\1\0\0\0\x0cVyrmane.Path\3\0\0\0\6season\5spots\5signs\4\5\6\x0eVyrmane.Season\2\0\0\0\2\0\0\0"s +
        "\5\xfd\xff\xff\xff\x0eVyrmane.Season\1\0\0\0\7value__\0\x08\2\0\0\0\x5a\0\0\0"s +
        "\x09\4\0\0\0\x09\5\0\0\0"s +
        // Two inline values, the second by the metadata of the first.
        "\x10\4\0\0\0\2\0\0\0"s +
        "\5\xfa\xff\xff\xff\x0cVyrmane.Spot\2\0\0\0\1x\1y\0\0\x08\x0b\2\0\0\0\1\0\0\0\0\0\0\x3f"s +
        "\1\xf9\xff\xff\xff\xfa\xff\xff\xff\2\0\0\0\0\0\0\0"s + "\x11\5\0\0\0\1\0\0\0\6\x08\0\0\0\3山"s +
        "\x0b"s;

    EXPECT_EQ(AsText(Nrbf::Encode(Path{Season::Winter, {{1, 0.5F}, {2, 0}}, {"山"}})), expected);
}

TEST(Nrbf, RoundTripKeepsValuesSubclassesAndIdentity) {
    const Bytes stream = Nrbf::Encode(MakeGarden());
    Garden garden;
    ASSERT_EQ(Nrbf::Decode(stream, garden).error, "");

    EXPECT_EQ(Nrbf::Encode(garden), stream);
    EXPECT_EQ(garden.owned.size(), 2U);
    ASSERT_EQ(garden.beasts.size(), 305U);
    // These compare pointers, not contents: an object referenced from several places must be
    // decoded once and shared.
    EXPECT_EQ(garden.beasts[0], garden.beasts[4]);
    EXPECT_EQ(garden.beasts[0]->rival, garden.guardian);
    EXPECT_EQ(garden.beasts[3], garden.guardian);
    EXPECT_EQ(garden.guardian->claws, 5);
    EXPECT_EQ(garden.beasts[0]->name, "白虎");
    EXPECT_EQ(garden.counts.at("peach"), 3);
    EXPECT_FALSE(garden.gate);
}

TEST(Nrbf, RefusesEveryTruncationAndSurvivesEveryDamagedByte) {
    Bytes stream = Nrbf::Encode(MakeGarden());
    for (size_t size = 0; size < stream.size(); ++size)
        EXPECT_NE(DecodeError(ByteView(stream).first(size)), "") << size;
    // Flipping a byte may still leave a valid stream, so no error is demanded here, only that
    // decoding returns. The second flip restores the byte, so just one is damaged at a time.
    for (std::uint8_t& byte : stream) {
        byte ^= 0xff;
        DecodeError(stream);
        byte ^= 0xff;
    }
}

TEST(Nrbf, RefusesHostileStreams) {
    Garden cyclic = MakeGarden();
    // The first beast already has the guardian as its rival, so pointing back closes a loop.
    cyclic.guardian->rival = cyclic.beasts[0];

    Garden chain = MakeGarden();
    Beast* last = chain.guardian;
    // Each pass hangs a new beast on the previous one and moves on to it, giving a chain of 10,000
    // references.
    for (int i = 0; i < 10'000; ++i)
        last = last->rival = chain.MakeStored<Beast>();

    // Each of the 99 arrays announces one element and is followed by the next array, which becomes
    // that element. Ids below 100 fit in the low byte of the 32-bit id.
    std::string nested = kHeader;
    for (char id = 1; id < 100; ++id)
        nested += "\x10"s + id + "\0\0\0\1\0\0\0"s;

    // The reason need only occur somewhere in the error. The last two streams claim sizes of
    // 2147483647 with hardly any data behind them, so the decoder has to check a size before
    // relying on it.
    const std::pair<std::string, std::string_view> cases[] = {
        {"{\"json\": true}", "not an MS-NRBF stream"},
        {std::string(AsText(Nrbf::Encode(Path()))), "expected an object of class Vyrmane.Garden"},
        {std::string(AsText(Nrbf::Encode(cyclic))), "contains itself"},
        {std::string(AsText(Nrbf::Encode(chain))), "too deeply"},
        {nested, "too deeply"},
        {kHeader + "\x10\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f\x0b"s, "impossible count"},
        {kHeader + "\6\1\0\0\0\xff\xff\xff\xff\x07"s, "ends early"},
    };
    for (const auto& [stream, reason] : cases)
        EXPECT_NE(DecodeError(AsBytes(stream)).find(reason), std::string::npos) << reason;
}

}  // namespace
}  // namespace Vyrmane::Testing
