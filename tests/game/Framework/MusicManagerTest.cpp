// The music manager: volumes kept in stored settings and in the mixer, music that changes after
// its delay, effects at their volume, random picks that leave the run's stream alone, and a later
// scene's copy that takes nothing with it.
#include "Framework/Scripts/Audio/MusicManager.h"

#include <gtest/gtest.h>

#include "Framework/Scripts/Audio/PlaySoundOnClick.h"
#include "FrameworkTest.h"
#include "NullMusic.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"

namespace {

// Tests share one pattern: make a manager, play a frame so that it has started, then compare the
// mixer, the settings and the audio sources.
class MusicManagerTest : public frameworktest::FrameworkTest {
 protected:
  static audio::AudioSystem& Audio() { return frameworktest::NullAudio(); }
  void SetUp() override {
    FrameworkTest::SetUp();
    // The audio system is reached through NullAudio and not built by the fixture, so the levels an
    // earlier test may have set are put back to 0.
    for (const char* p : {"MasterVolume", "MusicVolume", "SoundVolume"}) Audio().Mixer().SetFloat(p, 0.0f);
  }
  MusicManager& Manager(const std::string& name = "Music") {
    return scene::GameObject::Create(name).AddComponent<MusicManager>(Audio());
  }
  // Dereferences the result without a check, so the name must be a parameter the mixer has.
  static float Mixer(const char* parameter) { return *Audio().Mixer().GetFloat(parameter); }
  static audio::ClipPtr Clip(const char* name) { return Audio().FindClip(name); }
};

TEST_F(MusicManagerTest, TheFirstFrameStoresTheVolumesAndLaterWritesReachTheMixerAtOnce) {
  // Just the sound volume is stored beforehand. The first frame must keep its -12 and pass it to
  // the mixer, while the two missing keys are created.
  settings::Shared().SetFloat(MusicManager::SOUND_KEY, -12.0f);
  Manager();
  Frames(1);
  EXPECT_TRUE(settings::Shared().HasKey(MusicManager::MASTER_KEY));
  EXPECT_TRUE(settings::Shared().HasKey(MusicManager::MUSIC_KEY));
  EXPECT_EQ(Mixer("MasterVolume"), 0.0f);
  EXPECT_EQ(Mixer("SoundVolume"), -12.0f);
  // The static call with a value writes the setting and the mixer together, with no frame in
  // between; the one without a value reads.
  MusicManager::MusicVolume(-20.0f);
  EXPECT_EQ(settings::Shared().GetFloat(MusicManager::MUSIC_KEY), -20.0f);
  EXPECT_EQ(Mixer("MusicVolume"), -20.0f);
  // Stored: a new launch reads it back.
  EXPECT_EQ(MusicManager::MusicVolume(), -20.0f);
}

TEST_F(MusicManagerTest, TheInstanceVolumeCallsSetTheirMixerParameterAndStoreNothing) {
  MusicManager& manager = Manager();
  Frames(1);
  const struct {
    const char* parameter;
    std::string_view key;
    void (MusicManager::*set)(float);
  } cases[] = {
      {"MasterVolume", MusicManager::MASTER_KEY, &MusicManager::SetMasterVolume},
      {"MusicVolume", MusicManager::MUSIC_KEY, &MusicManager::SetMusicVolume},
      {"SoundVolume", MusicManager::SOUND_KEY, &MusicManager::SetSoundVolume},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    (manager.*c.set)(-33.0f);
    EXPECT_EQ(Mixer(c.parameter), -33.0f);
    // The fallback of 99 keeps a missing key from looking like a stored 0.
    EXPECT_EQ(settings::Shared().GetFloat(c.key, 99.0f), 0.0f) << "the first frame's stored value, untouched";
    // Checks that a setter does not touch the other two parameters. This works because each round
    // ends by setting its own parameter back to 0, so no earlier -33 is left in the mixer.
    for (const auto& other : cases) {
      if (&other != &c) {
        EXPECT_NE(Mixer(other.parameter), -33.0f) << other.parameter;
      }
    }
    (manager.*c.set)(0.0f);
  }
}

TEST_F(MusicManagerTest, ASecondManagerDestroysItselfAndTheFirstStillHearsVolumeChanges) {
  scene::SceneManager::Register(0, "A", [](scene::Scene&) {});
  scene::SceneManager::Register(1, "B", [](scene::Scene&) {});
  scene::SceneManager::LoadFirstScene();
  MusicManager& kept = Manager("Kept");
  Frames(1);
  ASSERT_EQ(MusicManager::Instance(), &kept);
  // The first manager has to outlive the change of scene, so that the copy made in the new scene
  // meets it.
  scene::SceneManager::LoadScene(1);
  Frames(1);
  Manager("Copy");
  // Gives the copy time to start, find the first manager and be removed before the managers are
  // counted.
  Frames(2);
  EXPECT_EQ(scene::FindObjectsOfType<MusicManager>().size(), 1u);
  EXPECT_EQ(MusicManager::Instance(), &kept);
  MusicManager::SoundVolume(-6.0f);
  EXPECT_EQ(Mixer("SoundVolume"), -6.0f);
  // One subscriber is left, the first manager's. The copy must leave none behind, and its removal
  // must not take the first one's away.
  EXPECT_EQ(MusicManager::OnChangeSoundVolume().Count(), 1u);
}

TEST_F(MusicManagerTest, TheSameMusicKeepsPlayingAndANewOneWaitsItsDelay) {
  MusicManager& manager = Manager();
  Frames(1);
  const audio::ClipPtr home = Clip("music_home");
  const audio::ClipPtr game = Clip("music_game");
  ASSERT_TRUE(home && game);
  // No frames are played from here on, so every check sees what the call does at once. The first
  // music starts without waiting.
  manager.PlayMusic(home);
  EXPECT_EQ(manager.CurrentMusic(), home);
  EXPECT_TRUE(manager.IsMusicPlaying());
  manager.PlayMusic(home);
  EXPECT_EQ(manager.musicSource->Clip(), home);
  manager.PlayMusic(game);
  // The new clip counts as current as soon as it is asked for, although its playback is still at
  // 0.
  EXPECT_EQ(manager.CurrentMusic(), game);
  EXPECT_EQ(manager.musicSource->Time(), 0.0f);
  manager.StopMusic();
  EXPECT_EQ(manager.CurrentMusic(), nullptr);
  EXPECT_FALSE(manager.IsMusicPlaying());
  // Asking for no clip is allowed and leaves no current music.
  manager.PlayMusic(nullptr);
  EXPECT_EQ(manager.CurrentMusic(), nullptr);
}

TEST_F(MusicManagerTest, AToggleSoundsWhenSwitchedOnOnly) {
  MusicManager& manager = Manager();
  Frames(1);
  scene::GameObject& object = scene::GameObject::Create("Toggle");
  auto& toggle = object.AddComponent<ui::Toggle>();
  // Switched on silently and before the sound component is added, so the next call is a real
  // change from on to off.
  toggle.SetIsOnWithoutNotify(true);
  object.AddComponent<PlaySoundOnClick>().sound = Clip("button_click");
  toggle.SetIsOn(false);
  EXPECT_FALSE(manager.effectSource->IsPlaying());
  toggle.SetIsOn(true);
  EXPECT_TRUE(manager.effectSource->IsPlaying());
}

TEST_F(MusicManagerTest, RandomSoundsAndMusicDrawNothingFromTheRunsStream) {
  MusicManager& manager = Manager();
  Frames(1);
  const audio::ClipPtr clips[] = {Clip("music_home"), Clip("music_game"), Clip("button_click")};
  // A copy of the shared generator, not a reference, so it holds the state from before any sound
  // is picked.
  core::Random untouched = core::Random::Shared();
  for (int i = 0; i < 20; ++i) {
    manager.RandomizeSfx(clips);
    EXPECT_GE(manager.effectSource->Pitch(), manager.lowPitchRange);
    EXPECT_LE(manager.effectSource->Pitch(), manager.highPitchRange);
    manager.RandomizeMusic(clips);
  }
  // Both generators draw once. The numbers are equal if the shared one has not advanced during the
  // 20 rounds; a draw for a clip or a pitch would have put it out of step.
  EXPECT_EQ(core::Random::Shared().NextUInt(), untouched.NextUInt()) << "a sound drew from the run's stream";
}

}  // namespace
