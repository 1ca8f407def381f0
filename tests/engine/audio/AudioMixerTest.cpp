/*
 * Checks what AudioMixer makes of the sources built on it: gain by group, summing, clamping, the
 * sample clock and moving on without sound. Constant and ramp clips make the expected samples easy
 * to work out by hand. Rendering moves the read heads and the clock on, so each render in a test
 * starts where the last one stopped.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "TestClips.h"

namespace audio {
namespace {

TEST(DecibelsTest, ConvertsToGainWithSilenceAtTheFloor) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB / 20), so -20 dB gives 0.1. At -80 dB that formula would still give 1e-4, but
  // the floor turns it into 0, while -79.9 dB keeps its 1.0116e-4.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f},
                        Case{-40.0f, 0.01f}, Case{6.0206f, 2.0f}, Case{-79.9f, 1.0116e-4f},
                        Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}}) {
    // The tolerance is relative to the gain, so the silent cases allow none and must come out as
    // exactly 0.
    EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f) << c.decibels << " dB";
  }
}

TEST(AudioMixerTest, ExposesTheThreeVolumeParametersByName) {
  AudioMixer mixer;
  for (const char* name : {"MasterVolume", "MusicVolume", "SoundVolume"}) {
    EXPECT_EQ(mixer.GetFloat(name), 0.0f) << name;
    EXPECT_TRUE(mixer.SetFloat(name, -12.5f)) << name;
    EXPECT_EQ(mixer.GetFloat(name), -12.5f) << name;
  }
  // An unknown name is refused rather than created, and names are matched with their case.
  EXPECT_FALSE(mixer.SetFloat("EffectVolume", -3.0f));
  EXPECT_FALSE(mixer.GetFloat("mastervolume").has_value());
}

TEST(AudioMixerTest, GroupVolumesMultiplyThroughMaster) {
  struct Case {
    MixerGroup group;
    float master, music, sound;
    float expectedGain;
  };
  // The gain is the group's times master's: music at -20 dB under master at -6.0206 dB gives 0.1 *
  // 0.5 = 0.05. A source in the Master group passes through master alone.
  const Case cases[] = {
      {MixerGroup::Sound, 0.0f, 0.0f, 0.0f, 1.0f},
      {MixerGroup::Sound, -6.0206f, -80.0f, -6.0206f, 0.25f},   // music's level does not reach sound
      {MixerGroup::Music, -6.0206f, -20.0f, -80.0f, 0.05f},
      {MixerGroup::Music, -80.0f, 0.0f, 0.0f, 0.0f},            // master silences everything
      {MixerGroup::Master, -20.0f, -80.0f, -80.0f, 0.1f},
  };
  for (const Case& c : cases) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->SetFloat("MasterVolume", c.master);
    mixer->SetFloat("MusicVolume", c.music);
    mixer->SetFloat("SoundVolume", c.sound);
    AudioSource source(mixer, c.group);
    source.SetClip(test::ConstantClip(64, 0.8f));
    source.SetVolume(0.5f);
    source.Play();
    std::vector<float> stereo(8);
    mixer->Render(stereo);
    // The clip's 0.8 times the source's volume of 0.5 gives the 0.4 that the mixer's gain then
    // scales.
    EXPECT_NEAR(stereo[0], 0.4f * c.expectedGain, 1e-5f) << c.master << " " << c.music << " " << c.sound;
    EXPECT_EQ(stereo[0], stereo[1]) << "a mono clip plays on both sides";
  }
}

TEST(AudioMixerTest, SumsSourcesAndClampsTheOutput) {
  auto mixer = std::make_shared<AudioMixer>();
  AudioSource a(mixer), b(mixer);
  a.SetClip(test::ConstantClip(16, 0.3f));
  b.SetClip(test::ConstantClip(16, 0.2f));
  a.Play();
  b.Play();
  EXPECT_NEAR(test::RenderLeft(*mixer, 4)[0], 0.5f, 1e-6f);

  b.SetClip(test::ConstantClip(16, 0.9f));
  b.Play();
  // Source a is only 4 frames into its 16 and still adds 0.3, so the sum of 1.2 is cut to 1.0.
  EXPECT_EQ(test::RenderLeft(*mixer, 4)[0], 1.0f);
}

TEST(AudioMixerTest, PlaysStereoClipsSideBySideAndCountsTheClock) {
  auto mixer = std::make_shared<AudioMixer>();
  AudioSource source(mixer);
  source.SetClip(std::make_shared<const AudioClip>("stereo", 2, DEVICE_SAMPLE_RATE,
                                                   std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f}));
  source.Play();
  std::vector<float> stereo(6);
  mixer->Render(stereo);
  EXPECT_FLOAT_EQ(stereo[0], 0.1f);
  EXPECT_FLOAT_EQ(stereo[1], -0.2f);
  EXPECT_FLOAT_EQ(stereo[3], -0.4f);
  EXPECT_EQ(stereo[4], 0.0f);
  // The clock counts frames, not floats: 6 floats are 3 frames, the last of them past the end of
  // the two-frame clip.
  EXPECT_EQ(mixer->SampleClock(), 3);
}

TEST(AudioMixerTest, ADestroyedSourceLeavesTheMix) {
  auto mixer = std::make_shared<AudioMixer>();
  {
    AudioSource source(mixer);
    source.SetClip(test::ConstantClip(100));
    source.Play();
    EXPECT_NE(test::RenderLeft(*mixer, 4)[0], 0.0f);
  }
  EXPECT_EQ(test::CountNonZero(test::RenderLeft(*mixer, 4)), 0);
}

// A mixer nobody hears is moved on without mixing; afterwards it must sound exactly like one
// that rendered the same frames: read heads, loops, delays, pauses, ended one-shots and clock.
TEST(AudioMixerTest, AdvancingMovesEverySourceOnAsRenderingWould) {
  struct Playing {
    // Has to be declared first: members are initialised in order, and the sources below are built
    // from it.
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    AudioSource looped{mixer};
    AudioSource delayed{mixer};
    AudioSource paused{mixer};
    Playing() {
      looped.SetClip(test::RampClip(37));
      looped.SetLoop(true);
      looped.SetPitch(1.3f);
      looped.Play();
      looped.PlayOneShot(test::RampClip(150), 0.5f);
      looped.PlayOneShot(test::ConstantClip(900, 0.25f));
      delayed.SetClip(test::RampClip(500));
      delayed.PlayDelayed(700.0f / DEVICE_SAMPLE_RATE);
      paused.SetClip(test::RampClip(400));
      paused.Play();
      paused.Pause();
    }
  };
  Playing heard;
  Playing unheard;
  // Each pass moves both mixers by this count and then by the 64 compared frames, so the clock
  // ends the passes at 64, 129, 492, 856 and 1520. The step of 300 runs from 492 to 792 and so
  // crosses the end of the 900-frame one-shot (900 / 1.3, about 692) as well as the delayed start
  // at 700.
  for (const int frames : {0, 1, 299, 300, 600}) {
    SCOPED_TRACE(frames);
    test::RenderLeft(*heard.mixer, frames);
    unheard.mixer->Advance(frames);
    EXPECT_EQ(unheard.mixer->SampleClock(), heard.mixer->SampleClock());
    EXPECT_EQ(unheard.looped.Time(), heard.looped.Time());
    EXPECT_EQ(unheard.delayed.IsPlaying(), heard.delayed.IsPlaying());
    // The samples are compared exactly, so Advance may not round the read heads differently from
    // Render in a way that can be heard.
    EXPECT_EQ(test::RenderLeft(*unheard.mixer, 64), test::RenderLeft(*heard.mixer, 64));
  }
}

}  // namespace
}  // namespace audio
