/*
 * Checks both ways sound leaves the mixer: an SDL device whose callback runs on its own thread,
 * and a null device moved on by hand or by frame time. Sources and device share one AudioMixer, so
 * a pull shows up as a change in the source's state and in the mixer's sample clock. The SDL
 * driver is picked through an environment variable, which has to be set before the device is
 * opened.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "TestClips.h"

namespace audio {
namespace {

// Points SDL at one audio driver for the life of the object.
class AudioDriverOverride {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv may not survive
  // the change.
  explicit AudioDriverOverride(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverOverride() {
    if (_old.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    }
  }

 private:
  std::string _old;
};

TEST(AudioDeviceTest, FallsBackToTheNullDeviceWhenNoSoundCardOpens) {
  AudioDriverOverride driver("no_such_driver");
  core::LogCapture log;
  // A driver that fails still yields a device object: the failure shows in IsNull and in the log.
  // The capture has to exist by now to catch that message.
  const auto device = AudioDevice::Open(AudioDeviceKind::Sdl, std::make_shared<AudioMixer>());
  EXPECT_TRUE(device->IsNull());
  EXPECT_TRUE(log.Contains("Audio device could not be opened"));
}

TEST(AudioDeviceTest, TheSdlCallbackPullsTheMixerOnItsOwnThread) {
  AudioDriverOverride driver("dummy");
  auto mixer = std::make_shared<AudioMixer>();
  AudioSource source(mixer);
  source.SetClip(test::ConstantClip(DEVICE_SAMPLE_RATE / 100));
  const auto device = AudioDevice::Open(AudioDeviceKind::Sdl, mixer);
  if (device->IsNull()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  source.Play();
  // The callback runs at the pace of real time; waiting for it is the point of this test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The deadline keeps a callback that never runs from hanging the test; the check below then
  // fails instead.
  while (source.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_GT(mixer->SampleClock(), DEVICE_SAMPLE_RATE / 100);
}

TEST(NullAudioDeviceTest, PullsByHandAndFollowsTheFrameClock) {
  auto mixer = std::make_shared<AudioMixer>();
  NullAudioDevice device(mixer);
  AudioSource source(mixer);
  source.SetClip(test::ConstantClip(10, 0.25f));
  source.Play();
  const auto out = device.Pull(16);
  ASSERT_EQ(out.size(), 32u);
  // Output is interleaved stereo, so 16 frames give 32 floats. Frame 9, the clip's last, has its
  // left sample at index 18, and frame 10 at index 20 is already silent.
  EXPECT_EQ(out[18], 0.25f);
  EXPECT_EQ(out[20], 0.0f);

  for (int frame = 0; frame < 60; ++frame) device.Update(1.0f / 60.0f);
  EXPECT_NEAR(static_cast<double>(mixer->SampleClock()), 16 + DEVICE_SAMPLE_RATE, 1.0)
      << "a second of frames is a second of samples, fractions carried over";
}

TEST(AudioSystemTest, HeadlessRunsHearNothingButKeepTime) {
  AudioSystem system(AudioDeviceKind::Null, std::filesystem::path(HH_DATA_DIR) / "Audio");
  EXPECT_FALSE(system.HasSound());
  const ClipPtr music = system.FindClip("music_game");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(system.FindClip("no_such_clip"), nullptr);

  AudioSource musicSource = system.CreateSource(MixerGroup::Music);
  musicSource.SetClip(music);
  musicSource.SetLoop(true);
  musicSource.PlayDelayed(0.5f);
  AudioSource effects = system.CreateSource(MixerGroup::Sound);
  effects.PlayOneShot(system.FindClip("button_click"));

  for (int frame = 0; frame < 20; ++frame) system.Update(1.0f / 60.0f);
  EXPECT_FALSE(effects.IsPlaying()) << "the click has ended";
  // 20 frames make a third of a second, short of the 0.5 s delay. After 40 frames the music is
  // about 0.17 s in.
  EXPECT_EQ(musicSource.Time(), 0.0f) << "the music waits out its delay";
  for (int frame = 0; frame < 20; ++frame) system.Update(1.0f / 60.0f);
  EXPECT_GT(musicSource.Time(), 0.1f);
  EXPECT_TRUE(musicSource.IsPlaying());

  EXPECT_TRUE(system.Mixer().SetFloat("MusicVolume", -80.0f));
}

}  // namespace
}  // namespace audio
