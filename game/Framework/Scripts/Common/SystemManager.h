#pragma once
// The persistent system object made at start-up. From its first frame it asks, every 20 s of
// game time, whether the internet answers, and keeps the no-internet box up while it does not;
// the question goes to a worker thread, so a slow network never holds up a frame. At quit it
// counts a day of play.
#include <chrono>
#include <string>
#include <string_view>

#include "Framework/CommonFeatures/NoInternetBox.h"
#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/scene/Ref.h"

class SystemManager final : public Singleton<SystemManager> {
 public:
  static constexpr float CHECK_PERIOD = 20.0f;
  // The stored setting naming an address to ask as well; any answer counts as online. Unset:
  // only whether the device has a network.
  static constexpr std::string_view CHECK_URL_KEY = "CONNECTIVITY_CHECK_URL";
  static constexpr std::chrono::milliseconds CHECK_TIMEOUT{3000};

  scene::Ref<NoInternetBox> noInternetBox;

  // The device has a network (carrier data or a local network).
  static bool InternetAvailable();
  core::Routine CheckInternetConnection();
  static void PlayGame();

 protected:
  void Start() override;
  void OnApplicationQuit() override;
  // Ends the check with its owner, cancelling a request in flight.
  void OnDestroy() override;

 private:
  // Whether the check address answers, asked on a worker thread.
  static core::Routine AskOnline(bool& online);
  void ShowOffline(bool offline);

  core::RoutineId _check;
};
