#pragma once
// Starts the analytics side: waits (a second of real time at a time) for a network, checks the
// analytics service once, tells the log server, then hands the push token to attribution,
// starts the remote-configuration fetch and sets the user properties. A failed check is not
// retried in the run.
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class FirebaseService final : public scene::Component {
 public:
  static constexpr float NETWORK_POLL_SECONDS = 1.0f;

  // The check succeeded in this run.
  static inline bool InitCompleted = false;

  static bool InternetAvailable();
  core::Routine Init();
  core::Routine CheckAndFixDependenciesAsync();
  void OnTokenReceived(const std::string& token);

 protected:
  void Awake() override;

 private:
  bool _fixResult = false;
};
