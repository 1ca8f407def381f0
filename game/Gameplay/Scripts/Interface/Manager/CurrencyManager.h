#pragma once
// The coin-display refresh notice of a scene: after the balance or a bonus changes, raising it
// redraws every coin text and upgrade label that subscribed.
#include "Framework/Scripts/Common/DesignPattern/SingletonSingleScene.h"
#include "engine/core/Action.h"

class CurrencyManager final : public SingletonSingleScene<CurrencyManager> {
 public:
  core::Action<> OnUpdateCurrency;

  void UpdateCurrency() { OnUpdateCurrency.Invoke(); }
};
