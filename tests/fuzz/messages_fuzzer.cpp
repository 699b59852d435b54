/*
 * Feeds arbitrary bytes to the reader of network messages, once as each record type and once as
 * damage to a sound refresh of a whole match. Input that is refused passes; input that is read
 * must survive being written and read again. libFuzzer calls the entry point many times in one
 * process and takes an abort as a finding.
 */
#include <cstdlib>

#include "net/messages.h"
#include "platform/log.h"
#include "support/core/test_match.h"
#include "support/platform/fuzzing.h"

using namespace Vyrmane;

namespace {

/// Whatever is read can be written, and then reads and writes the same again.
template <class T>
void Check(ByteView bytes) {
    const auto record = NetworkTool::NetDeserialize<T>(bytes);
    if (!record)
        return;
    const Bytes written = NetworkTool::NetSerialize(*record);
    // Comparing bytes spares the records an equality operator. A second read that yields nothing
    // fails too, in value().
    if (NetworkTool::NetSerialize(NetworkTool::NetDeserialize<T>(written).value()) != written)
        std::abort();
}

template <class... Records>
void CheckAll(ByteView bytes) {
    (Check<Records>(bytes), ...);
}

Bytes MakeSoundState() {
    Log::SetConsoleEnabled(false);
    Testing::LoadFixtureContent();
    return NetworkTool::NetSerialize(MsgRefreshAll{Testing::MakeMidGame()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // Built on the first call only, as loading content for each input would slow the run.
    static const Bytes sound_state = MakeSoundState();
    CheckAll<ConnectionData, MsgPlayerConnect, MsgAfterConnected, MsgRefreshAll, MsgPlayCard, MsgCard,
             MsgCardValue, MsgPlayer, MsgPlayerValue, MsgAttack, MsgAttackPlayer, MsgCastAbility,
             MsgCastAbilityPlayer, MsgCastAbilitySlot, MsgSecret, MsgInt, MsgChat, MsgMatchmaking,
             MatchmakingResult, MsgMatchmakingList, MatchmakingList, MatchList, Slot, GameSettings,
             PlayerSettings>({data, size});
    Check<MsgRefreshAll>(Testing::Damaged(sound_state, {data, size}));
    return 0;
}
