#pragma once
// The run as lines of JSON on standard output, for tests and bots: one object for each callback
// of run control that fires (gameData only when its values change), and for what the screens do
// (the home screen's coins and chapter when it opens, each level gained, the offers made and the
// pick, each panel shown, each coin gain and the run's end written, and whether each was
// stored), each with the frame number, then a last line with the outcome. A run that ends in the win panel or the lose panel ends the program.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"

#include "engine/scene/Ref.h"

class GameControlSystem;
class StartManager;
class UiManager;

class RunReport {
 public:
  RunReport(core::Application& app, std::FILE* out);
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

 private:
  void SubscribeWhenReady();
  void Subscribe(GameControlSystem& system);
  void Subscribe(UiManager& screens);
  void ReportHome();
  void Write(const std::string& line);
  void Finish(const char* outcome);

  core::Application& _app;
  std::FILE* _out;
  // The default world whose run control is listened to (DefaultWorld::Generation); 0 for none. A
  // reset world brings a new run control, and the report listens to that one.
  std::uint64_t _listenedWorld = 0;
  // The scenes' managers already listened to; a new scene brings new ones.
  scene::Ref<UiManager> _listenedScreens;
  scene::Ref<StartManager> _reportedHome;
  std::optional<std::pair<int32_t, int32_t>> _lastGameData;
  bool _finished = false;
  // To the listened run control, and to the listened screens and their level-up choice.
  std::vector<core::Subscription> _worldEvents;
  std::vector<core::Subscription> _screenEvents;
};
