#include "Report/RunReport.h"

#include <fmt/format.h>

#include <cmath>

#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "engine/core/Time.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/World.h"

namespace {

// Shortest text that reads back as the same float, so reports compare exactly; JSON has no
// infinity or NaN, so those are null.
std::string Number(float value) { return std::isfinite(value) ? fmt::format("{}", value) : "null"; }

}  // namespace

RunReport::RunReport(core::Application& app, std::FILE* out) : _app(app), _out(out) {
  _app.AddStep(core::FrameStep::World, [this] { SubscribeWhenReady(); });
  _app.OnShutdown([this] { Finish("unfinished"); });
}

void RunReport::SubscribeWhenReady() {
  if (!ecs::DefaultWorld::Exists() || _listenedWorld == ecs::DefaultWorld::Generation()) return;
  GameControlSystem* system = ecs::DefaultWorld::Get().TryGetExistingSystem<GameControlSystem>();
  if (system == nullptr) return;
  _listenedWorld = ecs::DefaultWorld::Generation();
  Subscribe(*system);
}

void RunReport::Subscribe(GameControlSystem& system) {
  system.gameData.Subscribe([this](int32_t seconds, int32_t kills) {
    if (_lastGameData == std::pair(seconds, kills)) return;
    _lastGameData = std::pair(seconds, kills);
    Write(fmt::format(R"("event":"gameData","seconds":{},"kills":{})", seconds, kills));
  });
  system.playerHealth.Subscribe([this](float ratio, float3 position) {
    Write(fmt::format(R"("event":"playerHealth","ratio":{},"position":[{},{},{}])", Number(ratio),
                      Number(position.x), Number(position.y), Number(position.z)));
  });
  system.getCoin.Subscribe([this](float amount) {
    Write(fmt::format(R"("event":"getCoin","amount":{})", Number(amount)));
  });
  system.winGame.Subscribe([this] {
    Write(R"("event":"winGame")");
    Finish("won");
  });
  system.loseGame.Subscribe([this] {
    Write(R"("event":"loseGame")");
    Finish("lost");
  });
}

void RunReport::Write(const std::string& line) {
  if (_finished) return;
  std::fprintf(_out, "{\"frame\":%lld,%s}\n", static_cast<long long>(core::Time::FrameCount()), line.c_str());
}

void RunReport::Finish(const char* outcome) {
  if (_finished) return;
  Write(fmt::format(R"("outcome":"{}")", outcome));
  std::fflush(_out);
  _finished = true;
  _app.RequestQuit();
}
