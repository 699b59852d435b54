/*
 * Pins the byte form of network records, coded messages and the game state. Expected bytes are
 * written as hex text, which one helper turns into bytes while another prints bytes as hex, so a
 * mismatch is readable. Plain records go through one template that compares the encoding, decodes
 * it and tries a shortened copy. Tests that listen for messages or look in the log create a
 * TestApp first, since both belong to the running app. The remaining tests feed in damaged input
 * or drive the codec helpers directly.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/state/game.h"
#include "core/state/game_action.h"
#include "net/messages.h"
#include "net/object_codecs.h"
#include "net/serialized_data.h"
#include "net/vyr_network.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

std::string Hex(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

// Spaces only group the digits for the reader and are dropped before the text is cut into pairs:
// "01 0000c03f" gives the five bytes 01 00 00 c0 3f. The text must hold an even number of hex
// digits, because std::stoi throws on a pair that does not start with one.
Bytes Unhex(std::string text) {
    std::erase(text, ' ');
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

/// The record is exactly these bytes, reads back from them, and does not read from fewer.
template <class T>
void ExpectWire(const T& record, const std::string& hex) {
    SCOPED_TRACE(T::kTypeName);
    const Bytes bytes = Unhex(hex);
    EXPECT_EQ(Hex(NetworkTool::NetSerialize(record)), Hex(bytes));
    // Encoding the decoded record again avoids the need for an equality operator on every record
    // type.
    EXPECT_EQ(NetworkTool::NetSerialize(NetworkTool::NetDeserialize<T>(bytes).value()), bytes);
    // One missing byte at the end must fail the whole read, not leave the last field at its
    // default.
    EXPECT_FALSE(NetworkTool::NetDeserialize<T>(ByteView(bytes).first(bytes.size() - 1)));
}

TEST(Wire, RecordsAreTheirFieldsInOrder) {
    // A string is a little-endian 32-bit count followed by its UTF-16 units, so "a" is the count 1
    // and then the unit 0061, low byte first.
    const std::string a = "01000000 6100 ", b = "01000000 6200 ", c = "01000000 6300 ", d = "01000000 6400 ";
    // These serve both as plain 32-bit integers and as counts; "none" is therefore also an empty
    // string, an empty list or a null byte array.
    const std::string none = "00000000 ", one = "01000000 ", two = "02000000 ", minus_one = "ffffffff ";
    const Slot slot(2, 1, 0);

    ExpectWire(ConnectionData{"a", "b", {7}}, a + b + one + "07");
    ExpectWire(MsgPlayerConnect{"a", "b", "c", 2, true}, a + b + c + two + "01");
    ExpectWire(MsgAfterConnected{true, -1, nullptr}, "01" + minus_one + none);
    ExpectWire(MsgPlayCard{"", slot}, none + two + one + none);
    // The count is in UTF-16 units, not characters or UTF-8 bytes: the first character takes one
    // unit (7384) and the emoji a surrogate pair (d83d de00), which makes 3.
    ExpectWire(MsgCard{"玄😀"}, "03000000 8473 3dd8 00de");
    ExpectWire(MsgCardValue{"a", 2}, a + two);
    ExpectWire(MsgPlayer{-1}, minus_one);
    ExpectWire(MsgPlayerValue{1, 2}, one + two);
    ExpectWire(MsgAttack{"a", "b"}, a + b + none);
    ExpectWire(MsgAttackPlayer{"a", 1}, a + one + none);
    ExpectWire(MsgCastAbility{"a", "b", "c"}, a + b + c);
    ExpectWire(MsgCastAbilityPlayer{"a", "b", -1}, a + b + minus_one);
    ExpectWire(MsgCastAbilitySlot{"a", "b", slot}, a + b + two + one + none);
    ExpectWire(MsgSecret{"a", "b"}, a + b);
    ExpectWire(MsgChat{1, "a"}, one + a);
    // A bool takes one byte with no padding after it, and 1.5F is 3fc00000 as an IEEE float,
    // stored low byte first.
    ExpectWire(MsgMatchmaking{"a", "b", "c", 2, 1, true, 1.5F}, a + b + c + two + one + "01 0000c03f");
    ExpectWire(MatchmakingResult{true, 2, "a", "b", "c"}, "01" + two + a + b + c);
    ExpectWire(MatchmakingList{{{"a", "b", "c"}}}, one + a + b + c);
    ExpectWire(MatchList{{{"a", "b", "c", "d"}}}, one + a + b + c + d);
    // Enums travel as 32-bit numbers, here 20 for Multiplayer and 10 for Ranked, so renumbering
    // either one changes the wire format.
    ExpectWire(GameSettings{"a", "b", "c", 2, GameType::Multiplayer, GameMode::Ranked, "d"},
               a + b + c + "14000000 0a000000" + two + d);

    PlayerSettings player{"a", "b", "c", 2, UserDeckData("d", "a"), {}};
    player.charDeck.cards = {UserCardData("b", "c", 2)};
    // A deck without a hero still writes a whole card: two empty strings and a 1. Leaving it out
    // would shift each field that follows.
    const std::string no_hero = none + none + one;
    // After the value 2 comes the first deck: "d", "a", its empty hero, and a list of one card.
    // The last four parts are the second deck, empty throughout.
    ExpectWire(player, a + b + c + two + d + a + no_hero + one + b + c + two + none + none + no_hero + none);
}

TEST(Wire, CodedMessagesAndDefaultsAreTheDocumentedBytes) {
    TestApp app;
    NetworkMessaging& messaging = VyrNetwork::Get().Messaging();
    std::vector<std::string> heard;
    Scope listener;
    for (const std::string_view name : {MessageName::kAction, MessageName::kRefresh}) {
        // The name is captured by value because the loop variable is gone by the time a message
        // arrives.
        messaging.ListenMsg(name, &listener, [&, name](ClientId sender, ByteReader& reader) {
            heard.push_back(fmt::format("{}:{}:{}", name, sender, Hex(reader.Rest())));
        });
    }
    VyrNetwork::Get().StartHostOffline();
    // The host sends to itself, so these arrive without a remote peer and with sender 0. The
    // action code comes first as a little-endian 16-bit number: EndTurn is 1040, or 0410 in hex,
    // and shows up as 1004.
    messaging.SendCoded(MessageName::kAction, kServerId, GameAction::EndTurn);
    messaging.SendCoded(MessageName::kRefresh, kServerId, GameAction::GameStart);
    messaging.SendCoded(MessageName::kRefresh, kServerId, GameAction::CardDrawn, MsgInt{3});
    // This one is addressed to another client, so it must add nothing to the three entries
    // expected below.
    messaging.SendCoded(MessageName::kAction, ClientId{5}, GameAction::EndTurn);
    EXPECT_EQ(heard, (std::vector<std::string>{"action:0:1004", "refresh:0:da07", "refresh:0:ea0703000000"}));

    // Default records must encode too. The empty ConnectionData, for instance, is 12 zero bytes: a
    // zero count for each of its two strings and its byte array.
    const std::pair<Bytes, std::string> cases[] = {
        {NetworkTool::NetSerialize(MsgCard{"ab"}), "0200000061006200"},
        {NetworkTool::NetSerialize(MsgPlayCard{"", Slot(2, 1, 0)}), "00000000020000000100000000000000"},
        {NetworkTool::NetSerialize(MsgCard{"\U0001F600"}), "020000003dd800de"},
        {NetworkTool::NetSerialize(MatchList{}), "00000000"},
        {NetworkTool::NetSerialize(ConnectionData{}), std::string(24, '0')},
        {NetworkTool::NetSerialize(MsgRefreshAll{}), "00000000"},
    };
    for (const auto& [bytes, hex] : cases)
        EXPECT_EQ(Hex(bytes), hex);
}

// The state is preceded by two 32-bit lengths with the same value. Neither length counts the 8
// bytes they take together, hence the size minus 8 in both checks.
TEST(Wire, TheStateStandsBehindItsLengthTwice) {
    TestApp app;
    Bytes bytes = NetworkTool::NetSerialize(MsgRefreshAll{std::make_shared<Game>("match", 2)});
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<std::uint32_t>(), bytes.size() - 8);
    EXPECT_EQ(reader.Read<std::uint32_t>(), bytes.size() - 8);
    EXPECT_EQ(NetworkTool::NetDeserialize<MsgRefreshAll>(bytes).value().game_data->game_uid, "match");

    // Offset 8 is the first byte of the state itself. Damage there does not fail the message: it
    // still decodes, but with a null state and a line in the log, so a receiver has to check the
    // pointer.
    bytes[8] = 0xff;
    EXPECT_EQ(NetworkTool::NetDeserialize<MsgRefreshAll>(bytes).value().game_data, nullptr);
    EXPECT_TRUE(app.log.Contains("Deserialization error: "));
}

TEST(Wire, BadInputIsRefusedOrRepaired) {
    TestApp app;
    // The count promises far more units than the single one present. The next case does the same
    // with 2147483647 list entries and no data at all.
    EXPECT_FALSE(NetworkTool::NetDeserialize<MsgCard>(Unhex("ffffffff 6100")));
    EXPECT_FALSE(NetworkTool::NetDeserialize<MatchList>(Unhex("ffffff7f")));
    // A high surrogate (d83d) with no partner is repaired to U+FFFD and the "a" after it is kept.
    // The spare byte 99 after the string is ignored.
    EXPECT_EQ(NetworkTool::NetDeserialize<MsgCard>(Unhex("02000000 3dd8 6100 99")).value().card_uid,
              "\ufffda");

    // At two bytes a character this would take 1,200,004 bytes. The writer gives back an empty
    // result and logs the reason, so callers must treat empty as failure.
    EXPECT_TRUE(NetworkTool::NetSerialize(MsgCard{std::string(600'000, 'x')}).empty());
    EXPECT_TRUE(app.log.Contains("Serialization error: "));
}

TEST(Wire, APayloadReadAheadOutlivesItsMessage) {
    auto message = std::make_unique<Bytes>(NetworkTool::NetSerialize(MsgInt{7}));
    SerializedData received{ByteReader(*message)};
    // Until this call the data is only a view into the message. Without it, the reset on the next
    // line would leave the view dangling.
    received.PreRead();
    message = nullptr;

    SerializedData queued = std::move(received);
    EXPECT_EQ(queued.Get<MsgInt>()->value, 7);
    // A second read gives the same value, so Get does not use up the payload.
    EXPECT_EQ(queued.Get<MsgInt>()->value, 7);
}

TEST(NetworkTool, DictionariesAndObjectsRoundTrip) {
    std::map<GameMode, int> numbers{{GameMode::Ranked, 2}};
    std::map<std::string, MsgChat> objects{{"a", {1, "你好"}}, {"b", {0, "你好!"}}};
    ByteWriter writer;
    // The same dictionary functions write or read depending on what the codec was built from,
    // which is why the maps are passed in both directions.
    RecordCodec out(writer);
    NetworkTool::SerializeDictionaryEnum(out, numbers);
    EXPECT_EQ(Hex(writer.View()), "010000000a00000002000000");
    NetworkTool::SerializeDictionaryObject(out, objects);

    // The stale entry shows that reading replaces the map's contents instead of merging into them.
    numbers = {{GameMode::Casual, 9}};
    objects.clear();
    ByteReader reader(writer.View());
    RecordCodec in(reader);
    NetworkTool::SerializeDictionaryEnum(in, numbers);
    NetworkTool::SerializeDictionaryObject(in, objects);
    EXPECT_EQ(numbers, (std::map<GameMode, int>{{GameMode::Ranked, 2}}));
    EXPECT_EQ(objects["a"].msg + objects["b"].msg, "你好你好!");
}

TEST(NetworkTool, Conversions) {
    for (const auto& [text, base64] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(NetworkTool::ToBase64(AsBytes(text)), base64);
        EXPECT_EQ(AsText(NetworkTool::FromBase64(base64).value()), text);
    }
    EXPECT_FALSE(NetworkTool::FromBase64("Z!=="));
    // Three bytes are too few for a 32-bit number, and the answer is 0 rather than an error.
    EXPECT_EQ(NetworkTool::DeserializeInt32(Unhex("010203")), 0);
    // The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined.
    EXPECT_EQ(NetworkTool::Hash64("玄"),
              (std::uint64_t{NetworkTool::Hash32("")} << 32) | NetworkTool::Hash32("玄"));
    EXPECT_EQ(NetworkTool::HostToIP("localhost"), "127.0.0.1");
    EXPECT_EQ(NetworkTool::HostToIP("0:0::1"), "::1");
    EXPECT_EQ(NetworkTool::HostToIP(""), "");
}

}  // namespace
}  // namespace Vyrmane::Testing
