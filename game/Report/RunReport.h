#pragma once
// The run as lines of JSON on standard output, for tests and bots: one object for each callback
// of run control that fires (gameData only when its values change), each with the frame number,
// then a last line with the outcome. A run that is won or lost ends the program.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/math/Math.h"

class GameControlSystem;

class RunReport {
 public:
  RunReport(core::Application& app, std::FILE* out);
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

 private:
  void SubscribeWhenReady();
  void Subscribe(GameControlSystem& system);
  void Write(const std::string& line);
  void Finish(const char* outcome);

  core::Application& _app;
  std::FILE* _out;
  // The default world whose run control is listened to (DefaultWorld::Generation); 0 for none. A
  // reset world brings a new run control, and the report listens to that one.
  std::uint64_t _listenedWorld = 0;
  std::optional<std::pair<int32_t, int32_t>> _lastGameData;
  bool _finished = false;
};
