/*
 * Checks playback frame by frame: starting, delaying, pausing, looping, pitch, one-shots and
 * moving a source. The tests move time on by rendering a chosen number of frames and reading the
 * left channel back. Constant clips serve to count the frames that sound, while ramp clips, whose
 * sample n is n / 1000, tell which frame was read. IsPlaying covers the main clip and the
 * one-shots beside it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "TestClips.h"

namespace audio {
namespace {

using test::ConstantClip;
using test::CountNonZero;
using test::RampClip;
using test::RenderLeft;

// gtest builds a new fixture for each test, so no sound or clock carries over between them. The
// mixer stands before the source because the source is built from it.
class AudioSourceTest : public ::testing::Test {
 protected:
  std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
  AudioSource source{mixer};
};

TEST_F(AudioSourceTest, PlaysTheClipOnceThenStops) {
  source.SetClip(ConstantClip(100));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(CountNonZero(RenderLeft(*mixer, 256)), 100);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
  // Playing with no clip set and a null one-shot are both quietly ignored, so neither may count as
  // playing.
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PitchChangesThePlayedLength) {
  struct Case {
    float pitch;
    int frames;
  };
  for (const Case& c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}, Case{4.0f, 250}}) {
    source.SetClip(ConstantClip(1000));
    source.SetPitch(c.pitch);
    source.Play();
    // The played length is the clip's frames divided by the pitch, at most 1000 / 0.5 = 2000 here.
    // Rendering 4096 frames therefore lets each case end before the next reuses the source.
    EXPECT_EQ(CountNonZero(RenderLeft(*mixer, 4096)), c.frames) << "pitch " << c.pitch;
  }
}

TEST_F(AudioSourceTest, PitchReadsBetweenSamplesByLinearInterpolation) {
  source.SetClip(RampClip(100));
  source.SetPitch(0.5f);
  source.Play();
  const auto out = RenderLeft(*mixer, 4);
  // At half pitch, output frame 1 reads position 0.5, midway between 0 and 0.001, and frame 3
  // reads position 1.5.
  EXPECT_FLOAT_EQ(out[1], 0.0005f);
  EXPECT_FLOAT_EQ(out[3], 0.0015f);
}

TEST_F(AudioSourceTest, LoopWrapsToTheStart) {
  source.SetClip(RampClip(10));
  source.SetLoop(true);
  source.Play();
  const auto out = RenderLeft(*mixer, 25);
  EXPECT_FLOAT_EQ(out[9], 0.009f);
  EXPECT_EQ(out[10], 0.0f);
  // Output frame 24 reads clip frame 24 % 10 = 4.
  EXPECT_FLOAT_EQ(out[24], 0.004f);
  EXPECT_TRUE(source.IsPlaying());

  source.SetLoop(false);
  // The read head stands at clip frame 5 after 25 frames, so 5 more reach the end and the other 5
  // are silent.
  RenderLeft(*mixer, 10);
  EXPECT_FALSE(source.IsPlaying()) << "a loop switched off ends at the clip's end";
}

TEST_F(AudioSourceTest, PlayDelayedStartsAfterTheDelayInSamples) {
  source.SetClip(ConstantClip(10));
  source.PlayDelayed(0.5f);
  EXPECT_TRUE(source.IsPlaying()) << "a pending start counts as playing";
  std::vector<float> out;
  for (int block = 0; block < 50; ++block) {  // device blocks of 512 frames
    const auto part = RenderLeft(*mixer, 512);
    out.insert(out.end(), part.begin(), part.end());
  }
  const int delay = DEVICE_SAMPLE_RATE / 2;
  // The clip must start on the exact frame, wherever that falls in a block, and not wait for the
  // next block to begin.
  EXPECT_EQ(out[delay - 1], 0.0f);
  EXPECT_NE(out[delay], 0.0f);
  EXPECT_EQ(CountNonZero(out), 10);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseResumes) {
  source.SetClip(RampClip(1000));
  source.Play();
  RenderLeft(*mixer, 100);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(CountNonZero(RenderLeft(*mixer, 300)), 0);
  // The 300 frames rendered during the pause must not move the position on.
  EXPECT_FLOAT_EQ(source.Time(), 100.0f / DEVICE_SAMPLE_RATE);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(RenderLeft(*mixer, 1)[0], 0.1f) << "frame 100 comes next";
}

TEST_F(AudioSourceTest, PauseDuringADelayKeepsTheRestOfTheDelay) {
  source.SetClip(ConstantClip(10));
  source.PlayDelayed(100.0f / DEVICE_SAMPLE_RATE);
  RenderLeft(*mixer, 40);
  source.Pause();
  RenderLeft(*mixer, 500);
  source.UnPause();
  const auto out = RenderLeft(*mixer, 100);
  // 40 of the 100 frames of delay had passed and the 500 paused ones do not count, so 60 remain:
  // frame 59 is silent and frame 60 sounds.
  EXPECT_EQ(out[59], 0.0f);
  EXPECT_NE(out[60], 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEndsEverything) {
  source.SetClip(RampClip(1000));
  source.Play();
  RenderLeft(*mixer, 50);
  source.Play();
  // A ramp starts at 0, while carrying on from frame 50 would have given 0.05.
  EXPECT_EQ(RenderLeft(*mixer, 1)[0], 0.0f) << "back at frame 0";
  source.PlayOneShot(ConstantClip(1000));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(CountNonZero(RenderLeft(*mixer, 100)), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheMainClip) {
  source.SetClip(ConstantClip(1000));
  source.Play();
  // A new clip of the same length and level still counts as a change.
  source.SetClip(ConstantClip(1000));
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheirVolumeScale) {
  source.SetVolume(0.5f);
  source.PlayOneShot(ConstantClip(100, 0.4f), 1.0f);
  RenderLeft(*mixer, 50);
  source.PlayOneShot(ConstantClip(100, 0.4f), 0.25f);
  const auto out = RenderLeft(*mixer, 200);
  // The first one-shot gives 0.4 * 0.5 = 0.2 and has 50 frames left; the second gives 0.4 * 0.5 *
  // 0.25 = 0.05 for its full 100 frames.
  EXPECT_NEAR(out[0], 0.2f + 0.05f, 1e-6f) << "both sound together";
  EXPECT_NEAR(out[60], 0.05f, 1e-6f) << "the first has ended";
  EXPECT_EQ(out[100], 0.0f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainClipAndFollowThePitch) {
  source.SetClip(ConstantClip(1000, 0.1f));
  source.SetLoop(true);
  source.Play();
  source.SetPitch(2.0f);
  source.PlayOneShot(ConstantClip(100, 0.2f));
  const auto out = RenderLeft(*mixer, 100);
  EXPECT_NEAR(out[0], 0.3f, 1e-6f);
  // At pitch 2 the 100-frame one-shot lasts 50 frames, so frame 49 is its last and only the loop's
  // 0.1 remains after it.
  EXPECT_NEAR(out[49], 0.3f, 1e-6f);
  EXPECT_NEAR(out[50], 0.1f, 1e-6f);
}

TEST_F(AudioSourceTest, PlaysClipsOfAnotherRateAtTheirOwnSpeed) {
  source.SetClip(std::make_shared<const AudioClip>("slow", 1, DEVICE_SAMPLE_RATE / 2,
                                                   std::vector<float>(100, 0.5f)));
  source.Play();
  // A clip at half the device rate takes two output frames for each of its own.
  EXPECT_EQ(CountNonZero(RenderLeft(*mixer, 400)), 200);
}

TEST(AudioSourceMoveTest, AMovedSourceKeepsPlayingAndTheOldOneIsSilent) {
  auto mixer = std::make_shared<AudioMixer>();
  AudioSource first(mixer);
  first.SetClip(ConstantClip(100));
  first.Play();
  AudioSource second(std::move(first));
  // The source moved from must accept the call and add nothing; if this one-shot were heard, the
  // level below would be 1.0 instead of 0.5.
  first.PlayOneShot(ConstantClip(100));
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_NEAR(RenderLeft(*mixer, 1)[0], 0.5f, 1e-6f);

  AudioSource third(mixer);
  third = std::move(second);
  EXPECT_TRUE(third.IsPlaying());
  EXPECT_NEAR(RenderLeft(*mixer, 1)[0], 0.5f, 1e-6f) << "assigned over, it plays once";
}

}  // namespace
}  // namespace audio
