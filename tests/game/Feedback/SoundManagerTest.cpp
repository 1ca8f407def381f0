/*
 * Checks that the sound manager keeps the SFX and VIB settings in the shared store, applies the
 * effect volume to its source and starts the right clip for a call. Most checks read the sounds
 * written down by the run, which listens to the manager's played event; the volume test also
 * measures the mixer's real output. The audio system is shared by the whole test program, so a
 * sound left playing there can reach a later measurement.
 */
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "FeedbackRun.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"

namespace {

// Rendering moves playback forward, so a call measures the next tenth of a second, not the same
// one again. The result is the largest absolute sample over both channels.
float LoudestSample(audio::AudioMixer& mixer) {
  std::vector<float> block(2 * 4800);  // a tenth of a second of stereo
  mixer.Render(block);
  float peak = 0.0f;
  for (const float sample : block) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(SoundManagerTest, CreatingItStoresMissingDefaultsAndAppliesTheStoredVolume) {
  struct Case {
    std::optional<float> sfx;
    std::optional<float> vib;
    float expectedSfx;
    float expectedVib;
  };
  // A stored 0 is a real choice and must survive; only a missing key is filled with 1.
  const Case cases[] = {{std::nullopt, std::nullopt, 1.0f, 1.0f}, {0.4f, 0.2f, 0.4f, 0.2f}, {0.0f, std::nullopt, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sfx.value_or(-1.0f));
    // The settings have to be in place before the manager is created, since that is when it reads
    // them, so the managers are added later.
    FeedbackRun run(false);
    if (c.sfx) settings::Shared().SetFloat("SFX", *c.sfx);
    if (c.vib) settings::Shared().SetFloat("VIB", *c.vib);
    run.AddManagers();
    EXPECT_EQ(SoundManager::instance.Get(), run.sound);
    EXPECT_TRUE(settings::Shared().HasKey("SFX"));
    EXPECT_TRUE(settings::Shared().HasKey("VIB"));
    // The fallback of -1 is no expected value, so a missing key cannot pass as a stored one.
    EXPECT_EQ(settings::Shared().GetFloat("SFX", -1.0f), c.expectedSfx);
    EXPECT_EQ(settings::Shared().GetFloat("VIB", -1.0f), c.expectedVib);
    EXPECT_EQ(run.sound->sounds.Volume(), c.expectedSfx);
    EXPECT_EQ(run.sound->sounds.OutputGroup(), audio::MixerGroup::Sound);
  }
}

TEST(SoundManagerTest, EachSoundPlaysItsClipOnce) {
  struct Case {
    void (SoundManager::*play)();
    const char* clip;
    float volumeScale;
  };
  const Case cases[] = {
      {&SoundManager::PlayBoomerangSound, "boomerang", 1.0f}, {&SoundManager::PlayKunaiSound, "kunai", 1.0f},
      {&SoundManager::PlayExplosionSound, "explosion", 0.5f}, {&SoundManager::PlayEnemyDeadSound, "enemy_death", 1.0f},
      {&SoundManager::PlayLevelUpSound, "level_up", 1.0f},    {&SoundManager::PlayWinSound, "win", 1.0f},
      {&SoundManager::PlayLoseSound, "lose", 1.0f},           {&SoundManager::PlayButtonSound, "button_click", 1.0f},
  };
  FeedbackRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    run.sounds.clear();
    (run.sound->*c.play)();
    // Comparing the whole list also catches a second sound started by the same call.
    EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{PlayedSound{c.clip, c.volumeScale}}));
  }
  EXPECT_TRUE(run.sound->sounds.IsPlaying());
}

TEST(SoundManagerTest, AnUnsetClipPlaysNothingAndAScaleOfZeroIsFullScale) {
  FeedbackRun run;
  // A null clip is skipped before the played event is raised, and the source stays idle.
  run.sound->audioDatas.winSound = nullptr;
  run.sound->PlayWinSound();
  EXPECT_TRUE(run.sounds.empty());
  EXPECT_FALSE(run.sound->sounds.IsPlaying());

  run.sound->PlayLoseSound();
  run.sound->PlayOneShot(run.sound->audioDatas.kunaiSound, 0.3f);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{"lose", 1.0f}, {"kunai", 0.3f}}));
}

TEST(SoundManagerTest, WithoutASoundSystemTheManagerIsSilent) {
  settings::Shared().DeleteAll();
  auto object = scene::GameObject::CreateTemplate("Feedback");
  // The component gets no audio system here, while the run passes one in; the calls must then
  // return without raising the event.
  SoundManager& manager = object->AddComponent<SoundManager>();
  int played = 0;
  manager.played.Subscribe([&](const audio::AudioClip&, float) { ++played; });
  manager.PlayEnemyDeadSound();
  manager.PlayExplosionSound();
  EXPECT_EQ(played, 0);
}

TEST(SoundManagerTest, TheEffectVolumeIsStoredAndAppliedToLaterSounds) {
  FeedbackRun run;
  audio::AudioMixer& mixer = FeedbackRun::Audio().Mixer();
  run.sound->ChangeEffectVolume(0.5f);
  run.sound->PlayEnemyDeadSound();
  const float half = LoudestSample(mixer);
  // The first sound is stopped so that it does not add to the second measurement.
  run.sound->sounds.Stop();

  run.sound->ChangeEffectVolume(0.25f);
  EXPECT_EQ(settings::Shared().GetFloat("SFX", -1.0f), 0.25f);
  EXPECT_EQ(run.sound->sounds.Volume(), 0.25f);
  run.sound->PlayEnemyDeadSound();
  const float quarter = LoudestSample(mixer);
  ASSERT_GT(half, 0.0f);
  // Both measurements cover the start of the same clip, so halving the volume from 0.5 to 0.25
  // must halve the peak.
  EXPECT_NEAR(quarter, half / 2.0f, half * 1e-4f);

  // The next scene's manager starts at the stored volume.
  scene::Destroy(run.sound->GetGameObject());
  // Adding the managers again points the run at the new sound manager, so the volume below is the
  // one it read from the settings.
  run.AddManagers();
  EXPECT_EQ(run.sound->sounds.Volume(), 0.25f);
}

TEST(SoundManagerTest, TheVibrationStrengthIsOnlyStored) {
  FeedbackRun run;
  run.sound->ChangeVibrator(0.3f);
  EXPECT_EQ(settings::Shared().GetFloat("VIB", -1.0f), 0.3f);
  // The buzz strength must not leak into the effect volume, which stays at its default.
  EXPECT_EQ(run.sound->sounds.Volume(), 1.0f);
}

TEST(SoundManagerTest, AClipMissingFromTheBankStopsTheStartNamingItsRecipe) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "feedback_no_clips";
  std::filesystem::create_directories(empty);
  // The system is built outside the checked call, so the expected error has to come from
  // collecting the clips.
  audio::AudioSystem silent(audio::AudioDeviceKind::Null, empty);
  EXPECT_THAT([&] { AudioDatas::FromClips(silent); },
              testing::ThrowsMessage<core::DataError>(
                  testing::HasSubstr((empty / "boomerang.json").string() + ": sound recipe not found")));
  std::filesystem::remove_all(empty);
}

}  // namespace
