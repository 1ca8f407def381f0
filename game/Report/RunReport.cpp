/*
 * Turns what happens during a run into lines of JSON on the stream it is given. A World frame step
 * looks for the home manager, the screens' manager and the run control, and whenever it meets one
 * it has not handled, it reports it or connects to its signals. The handlers each format one event
 * as bare JSON members and pass it to Write, which adds the frame number and the braces. Finish
 * writes the outcome, closes the report to later lines and asks the application to quit.
 */
#include "Report/RunReport.h"

#include <fmt/format.h>

#include <cmath>

#include "Gameplay/Scripts/Interface/Home/StartManager.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "Gameplay/Scripts/Interface/Manager/SkillManager.h"
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "engine/settings/SharedSettings.h"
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
  // The shutdown handler is the fallback. After a win or a loss _finished is already set and
  // Finish returns at once, so only a run that reached neither panel is reported as "unfinished".
  _app.OnShutdown([this] { Finish("unfinished"); });
}

// Polls because the managers and the world appear at times the report does not control. The world
// check comes last since its early returns would otherwise skip the two others.
void RunReport::SubscribeWhenReady() {
  if (StartManager::Instance && !(StartManager::Instance == _reportedHome)) {
    _reportedHome = StartManager::Instance;
    ReportHome();
  }
  if (UiManager::instance && !(UiManager::instance == _listenedScreens)) {
    _listenedScreens = UiManager::instance;
    // Drops the subscriptions to the previous scene's screens before connecting to the new ones,
    // so one event is not written twice.
    _screenEvents.clear();
    Subscribe(*UiManager::instance);
  }
  if (!ecs::DefaultWorld::Exists() || _listenedWorld == ecs::DefaultWorld::Generation()) return;
  GameControlSystem* system = ecs::DefaultWorld::Get().TryGetExistingSystem<GameControlSystem>();
  // _listenedWorld is still unchanged here, so a world whose run control has not been created yet
  // is tried again on the next step.
  if (system == nullptr) return;
  _listenedWorld = ecs::DefaultWorld::Generation();
  _worldEvents.clear();
  Subscribe(*system);
}

void RunReport::Subscribe(GameControlSystem& system) {
  _worldEvents.push_back(system.gameData.Connect([this](int32_t seconds, int32_t kills) {
    // Repeated values are dropped: (12, 30) fired twice gives one line, and (13, 30) then gives
    // another.
    if (_lastGameData == std::pair(seconds, kills)) return;
    _lastGameData = std::pair(seconds, kills);
    Write(fmt::format(R"("event":"gameData","seconds":{},"kills":{})", seconds, kills));
  }));
  _worldEvents.push_back(system.playerHealth.Connect([this](float ratio, float3 position) {
    Write(fmt::format(R"("event":"playerHealth","ratio":{},"position":[{},{},{}])", Number(ratio),
                      Number(position.x), Number(position.y), Number(position.z)));
  }));
  _worldEvents.push_back(system.getCoin.Connect([this](float amount) {
    Write(fmt::format(R"("event":"getCoin","amount":{})", Number(amount)));
  }));
  _worldEvents.push_back(system.winGame.Connect([this] { Write(R"("event":"winGame")"); }));
  _worldEvents.push_back(system.loseGame.Connect([this] { Write(R"("event":"loseGame")"); }));
}

void RunReport::Subscribe(UiManager& screens) {
  _screenEvents.push_back(screens.levelGained.Connect(
      [this](int32_t level) { Write(fmt::format(R"("event":"levelUp","level":{})", level)); }));
  _screenEvents.push_back(screens.revived.Connect([this] { Write(R"("event":"revived")"); }));
  _screenEvents.push_back(screens.coinsBanked.Connect([this](int32_t gain, int32_t coins, bool stored) {
    Write(fmt::format(R"("event":"coinsStored","gain":{},"coins":{},"stored":{})", gain, coins, stored));
  }));
  _screenEvents.push_back(screens.runStored.Connect([this](int32_t chapter, int32_t playTime, bool stored) {
    Write(fmt::format(R"("event":"runStored","chapter":{},"playTime":{},"stored":{})", chapter, playTime, stored));
  }));
  _screenEvents.push_back(screens.panelShown.Connect([this](std::string_view name) {
    Write(fmt::format(R"("event":"panel","name":"{}")", name));
    // The panel's own line has to come first, because Finish makes Write ignore whatever follows.
    if (name == "Win") Finish("won");
    if (name == "Lose") Finish("lost");
  }));
  // Looked up once for each screens' manager, so upgratePanel must already be set when the manager
  // is first seen. Without a choice, offers and picks go unreported while the other screen events
  // still are.
  SkillManager* choice = screens.upgratePanel ? screens.upgratePanel->GetComponent<SkillManager>() : nullptr;
  if (choice == nullptr) return;
  _screenEvents.push_back(choice->offered.Connect([this](const SkillRoll::Offers& offers) {
    std::string list;
    for (const SkillOffer& offer : offers) {
      // Doubled braces are literal ones in a format string, and the first placeholder takes the
      // separator, empty for the first offer. Two offers give
      // {"skill":"Armor","level":2},{"skill":"Shoe","level":1}.
      list += fmt::format(R"({}{{"skill":"{}","level":{}}})", list.empty() ? "" : ",", SkillTypeName(offer.skillType),
                          offer.level);
    }
    Write(fmt::format(R"("event":"offers","skills":[{}])", list));
  }));
  _screenEvents.push_back(choice->picked.Connect([this](SkillType skill, int level) {
    Write(fmt::format(R"("event":"pick","skill":"{}","level":{})", SkillTypeName(skill), level));
  }));
}

void RunReport::ReportHome() {
  const settings::Settings& stored = settings::Shared();
  Write(fmt::format(R"("event":"home","coins":{},"chapter":{},"playTime":{})", GameDataManager::GetCoin(),
                    stored.GetInt("Chapter", 0), stored.GetInt("PlayTime", 0)));
}

// Expects members without the enclosing braces: "event":"winGame" at frame 120 becomes
// {"frame":120,"event":"winGame"}.
void RunReport::Write(const std::string& line) {
  if (_finished) return;
  std::fprintf(_out, "{\"frame\":%lld,%s}\n", static_cast<long long>(core::Time::FrameCount()), line.c_str());
}

void RunReport::Finish(const char* outcome) {
  if (_finished) return;
  // Written before _finished is set, since Write would drop it afterwards.
  Write(fmt::format(R"("outcome":"{}")", outcome));
  std::fflush(_out);
  _finished = true;
  _app.RequestQuit();
}
