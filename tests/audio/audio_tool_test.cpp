/*
 * Tests how music and sound effects share named channels, how volumes combine and persist, and
 * what happens on a machine without a sound device. Clips are generated as short silent files, and
 * playback follows the app's clock, so a test advances time and then looks at the channel. Each
 * test creates its `TestApp` before it touches the audio singletons. The last test runs itself
 * again in a child process with sound switched off.
 */
#include "audio/audio_tool.h"

#include <gtest/gtest.h>

#include "audio/audio_device.h"
#include "platform/files.h"
#include "support/platform/child_process.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

/// Writes two seconds of silence as a WAV file and gives its path.
std::string MakeClip(const std::string& name) {
    constexpr std::uint32_t kRate = 8000;
    ByteWriter wav;
    wav.WriteBytes(AsBytes("RIFF"));
    // The size leaves out the first 8 bytes: 8 for the tags, 20 for the format chunk and 8 for the
    // data header make 36, and two seconds at one byte per sample add 16,000.
    wav.Write(36 + 2 * kRate);
    wav.WriteBytes(AsBytes("WAVEfmt "));
    // Two of these values pack a pair of 16-bit fields, low half first: format 1 with 1 channel,
    // and 1 byte per frame with 8 bits per sample. That is also why the byte rate equals the
    // sample rate.
    for (const std::uint32_t field : {16U, 0x00010001U, kRate, kRate, 0x00080001U})
        wav.Write(field);
    wav.WriteBytes(AsBytes("data"));
    wav.Write(2 * kRate);
    // Samples of 8 bits are unsigned in this format, so silence is the midpoint 128, not 0.
    wav.WriteBytes(Bytes(2 * kRate, 128));
    EXPECT_TRUE(Files::Write(DataPath(name), wav.View()));
    return DataPath(name);
}

TEST(AudioTool, MusicIsNotRestartedAndFadesOut) {
    TestApp app;
    AudioTool& audio = AudioTool::Get();
    const std::string clip = MakeClip("a.wav");

    audio.PlayMusic("music", clip, 0.3F, /*loop=*/false);
    app.Advance(1.5);
    // The clip lasts 2 seconds. Ignored, this second call lets it end at 2.0, before the check at
    // 2.1; a restart would keep it playing until 3.5.
    audio.PlayMusic("music", clip, 0.3F, /*loop=*/false);
    app.Advance(0.6);
    EXPECT_FALSE(audio.IsMusicPlaying("music"));

    audio.PlayMusic("music", clip);
    audio.FadeOutMusic("music");
    app.Advance(0.5);
    // The fade is nearly over after half a second, and a tenth later the channel must have
    // stopped, not merely gone quiet.
    EXPECT_NEAR(audio.GetMusicChannel("music")->GetVolume(), 0.05, 1e-4);
    app.Advance(0.1);
    EXPECT_FALSE(audio.IsMusicPlaying("music"));
    EXPECT_EQ(app.log.Problems(), "");
}

TEST(AudioTool, OnlyASoundWithPriorityInterrupts) {
    TestApp app;
    AudioTool& audio = AudioTool::Get();
    const std::string first = MakeClip("a.wav");
    const std::string second = MakeClip("b.wav");

    audio.PlaySFX("fx", first);
    audio.PlaySFX("fx", second, 0.6F, /*priority=*/false);
    EXPECT_EQ(audio.GetChannel("fx")->GetClip(), first);
    // Without the last argument a sound has priority, so this one replaces the clip that the call
    // above could not.
    audio.PlaySFX("fx", second);
    EXPECT_EQ(audio.GetChannel("fx")->GetClip(), second);

    audio.PlaySFX("fx", "missing.ogg");
    // The same missing clip again: one warning is expected for both calls.
    audio.PlaySFX("fx", "missing.ogg");
    EXPECT_EQ(app.log.Lines(Log::Level::Warning).size(), 1U);
}

TEST(AudioTool, VolumesApplyAtOnceAndSurviveARestart) {
    TestApp app;
    AudioTool::Get().PlaySFX("fx", MakeClip("a.wav"));
    AudioTool::Get().SetSFXVolume(0.5F);
    AudioTool::Get().SetMasterVolume(0.25F);
    // The sound's own 0.6 times the effects volume of 0.5. The master volume is not part of it, as
    // it is set on the listener, which is checked after the restart.
    EXPECT_FLOAT_EQ(AudioTool::Get().GetChannel("fx")->GetVolume(), 0.3F);

    app.Restart();
    EXPECT_EQ(AudioTool::Get().GetSFXVolume(), 0.5F);
    EXPECT_EQ(AudioTool::Get().GetMusicVolume(), 1);
    EXPECT_EQ(AudioDevice::Get().GetListenerVolume(), 0.25F);
}

/// The sound library chooses its device once per process, so this runs again in a process of its own.
TEST(AudioTool, WithoutADeviceWarnsOnceAndPlaysOnInSilence) {
    // The variable tells the two processes apart. The parent starts this same test with it set and
    // returns; the child skips this block, so it starts no further process.
    if (!std::getenv("VYRMANE_TEST_WITHOUT_SOUND")) {
        TestApp app;
        ChildProcess child("/proc/self/exe", {"--gtest_filter=AudioTool.WithoutADevice*"},
                           {"VYRMANE_TEST_WITHOUT_SOUND=1", "ALSOFT_DRIVERS=none"});
        ASSERT_TRUE(app.PollUntil([&] { return child.ExitCode().has_value(); }));
        EXPECT_EQ(child.ExitCode(), 0) << child.Output();
        // An exit code of 0 is not enough, since a filter that matches no test, say after a
        // rename, also succeeds.
        EXPECT_TRUE(child.HasPrinted("[  PASSED  ] 1 test")) << child.Output();
        return;
    }
    TestApp app;
    AudioTool& audio = AudioTool::Get();
    const std::string clip = MakeClip("a.wav");
    audio.PlayMusic("music", clip);
    audio.PlaySFX("fx", clip);
    audio.SetMasterVolume(0.5F);
    app.Advance(1);

    EXPECT_FALSE(AudioDevice::Get().IsOpen());
    EXPECT_TRUE(audio.IsMusicPlaying("music"));
    // Three calls that need the device give a single warning, and the music still counts as
    // playing after 1 of its 2 seconds.
    EXPECT_EQ(app.log.Problems(), "No sound device could be opened; the game stays silent\n");
}

}  // namespace
}  // namespace Vyrmane::Testing
