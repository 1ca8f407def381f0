#pragma once
// What a headless host would lend the feedback managers (the sound system with its clips, a
// renderer over a null backend), a frame loop with the scene layer, a world with the feedback
// system and a player, and, unless asked otherwise, both feedback managers in the scene. The
// sounds that start and the buzzes asked for are written down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "support/PlayerBuilder.h"
#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"
#include "Gameplay/Scripts/Systems/Base/SomethingElseSystem.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/services/Vibration.h"
#include "engine/settings/SharedSettings.h"

struct PlayedSound {
  std::string clip;
  float volumeScale;
  bool operator==(const PlayedSound&) const = default;
};

// Keeps every request, 0 ms ones too, so a test sees what was asked of the service.
class RecordingVibration final : public services::IVibration {
 public:
  explicit RecordingVibration(std::vector<int>& requests) : _requests(&requests) {}
  void Vibrate(int milliseconds) override { _requests->push_back(milliseconds); }

 private:
  std::vector<int>* _requests;
};

class FeedbackRun {
 public:
  explicit FeedbackRun(bool withManagers = true) {
    scene::SceneLoop::Attach(app);
    app.AddStep(core::FrameStep::Present, [this] {
      renderer.Render();
      renderer.Present();
    });
    services::SetVibration(std::make_unique<RecordingVibration>(buzzes));
    player = support::BakePlayer(world);
    if (withManagers) AddManagers();
  }
  // The managers and the vibration reach this run's parts: what the run made goes before them.
  ~FeedbackRun() { core::Context::Current().DropMadeSince(_contextMark); }

  void AddManagers() {
    scene::GameObject& object = scene::GameObject::Create("Feedback");
    sound = &object.AddComponent<SoundManager>(&Audio());
    texts = &object.AddComponent<DamageTextManager>(&renderer);
    sound->played.Subscribe([this](const audio::AudioClip& clip, float scale) { sounds.push_back({clip.Name(), scale}); });
  }

  static UnitProperties Unit(float health) {
    UnitProperties unit;
    unit.maxHealth = health;
    unit.health = health;
    return unit;
  }

  ecs::Entity AddEnemy(float health = 10.0f) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
    EXPECT_TRUE(world.AddComponent(e, Unit(health)));
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
    return e;
  }

  // What a weapon's hit handler does to its victim.
  void Hit(ecs::Entity e, float damage, float3 where = float3(0.0f)) {
    UnitProperties& unit = world.GetComponent<UnitProperties>(e);
    unit.TakeDamage(damage);
    unit.damageTakePos = where;
  }

  void Step(float dt) { world.Update(dt); }

  // Made once per test program, when the managers first need it: making the clips is most of a
  // feedback test's time.
  static audio::AudioSystem& Audio() {
    static audio::AudioSystem audio{audio::AudioDeviceKind::Null, HH_DATA_DIR "/Audio"};
    return audio;
  }

  int SoundsOf(const std::string& clip) const {
    int count = 0;
    for (const PlayedSound& s : sounds) count += s.clip == clip ? 1 : 0;
    return count;
  }
  std::size_t Numbers() const { return texts->Popups().Live().size(); }

  std::uint64_t _contextMark = core::Context::Current().Mark();
  render::NullBackend drawing;
  render::TextureBank textures;
  render::FontLibrary fonts{HH_FONT_FILE, textures};
  render::Renderer renderer{drawing, textures, &fonts};
  core::Application app{core::FrameClock::Fixed};
  ecs::World world{"feedback test"};
  SomethingElseSystem& system = world.AddSystem<SomethingElseSystem>();
  ecs::Entity player;
  SoundManager* sound = nullptr;
  DamageTextManager* texts = nullptr;
  std::vector<PlayedSound> sounds;
  std::vector<int> buzzes;
};
