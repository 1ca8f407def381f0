// How the first chapter plays for a bot that only dodges: it steers away from the enemies near
// it, weighted by closeness, and never fights back. The figure is how long it lasts.
#include <cstdio>
#include <memory>

#include "GameSetup.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/core/Random.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/input/InputDevices.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureBank.h"
#include "support/Figures.h"

namespace {

constexpr float DT = 1.0f / 60.0f;
constexpr int RUN_FRAMES = 60 * 60 * 10 + 60 * 30;
constexpr float SEEING = 7.0f;

float2 DodgeDirection(ecs::World& world, float3 player) {
  float2 away(0.0f);
  world.Query<EnemyTag, ecs::LocalTransform>().ForEach([&](EnemyTag&, ecs::LocalTransform& t) {
    const float2 d = float2(player - t.position);
    const float distanceSq = glm::dot(d, d);
    if (distanceSq < SEEING * SEEING && distanceSq > 1e-6f) away += d / distanceSq;
  });
  // With nothing near, drift in a wide circle so the crowd never closes in from one side.
  if (glm::dot(away, away) < 1e-6f) return math::SafeNormalize(float2(-player.y, player.x) + float2(1.0f, 0.0f));
  return math::SafeNormalize(away);
}

struct Outcome {
  float seconds = 0.0f;
  int kills = 0;
  bool lost = false;
};

Outcome PlayOnce(std::uint64_t seed) {
  core::Random::Shared().Seed(seed);
  auto world = ecs::SystemRegistry::Instance().CreateWorld("Default World");
  ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
  Outcome outcome;
  auto& control = world->GetExistingSystem<GameControlSystem>();
  control.loseGame.Subscribe([&] { outcome.lost = true; });
  control.gameData.Subscribe([&](int32_t seconds, int32_t kills) {
    outcome.seconds = static_cast<float>(seconds);
    outcome.kills = kills;
  });
  input::InputDevices& devices = input::InputDevices::Shared();
  for (int frame = 0; frame < RUN_FRAMES && !outcome.lost; ++frame) {
    devices.BeginFrame();
    const float2 stick = DodgeDirection(*world, PlayerAspect::Find(*world).Position());
    devices.SetGamepadStick(input::InputDevices::ON_SCREEN_GAMEPAD, input::GamepadStick::Left, stick);
    world->Update(DT);
  }
  world->Dispose();
  return outcome;
}

}  // namespace

int main() {
  render::TextureBank textures;
  render::SpriteRegistry sprites(textures);
  sprites.LoadFolder(HH_DATA_DIR "/Sprites");
  render::SpriteRegistry::SetMain(&sprites);
  ecs::SceneLoader::SetDataFolder(HH_DATA_DIR);
  RegisterGameWorld();

  constexpr int RUNS = 3;
  float total = 0.0f;
  float shortest = 1e9f;
  for (int run = 0; run < RUNS; ++run) {
    const Outcome o = PlayOnce(static_cast<std::uint64_t>(run + 1));
    std::printf("run %d: %s at %.0f s, %d kills\n", run + 1, o.lost ? "lost" : "alive", static_cast<double>(o.seconds), o.kills);
    total += o.seconds;
    shortest = std::min(shortest, o.seconds);
  }
  bench::PrintFigure("balance_dodger_survival_mean_s", total / RUNS, "s", 0);
  bench::PrintFigure("balance_dodger_survival_min_s", shortest, "s", 0);
  return 0;
}
