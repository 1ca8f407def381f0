#pragma once
// The answer to a rewarded request: called at most once, and never once the object that asked
// (when one is given) is gone, so a late answer cannot reach a closed panel.
//
//   ads.ShowRewardedVideo("Revive", {*this, [this](ShowResult r) { if (r == ShowResult::Finished) Revive(); }});
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "Framework/Scripts/Services/ShowResult.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

class RewardedHandler {
 public:
  RewardedHandler() = default;
  RewardedHandler(std::nullptr_t) {}
  // Lives until it is called.
  template <class F>
    requires std::invocable<F&, ShowResult> && (!std::same_as<std::decay_t<F>, RewardedHandler>)
  RewardedHandler(F call) : _call(std::move(call)) {}
  // Dropped once `owner` is destroyed.
  template <class F>
    requires std::invocable<F&, ShowResult>
  RewardedHandler(scene::Object& owner, F call) : _owner(owner), _owned(true), _call(std::move(call)) {}

  // Set, not yet called, and its owner (if any) still there.
  bool Live() const { return _call && (!_owned || _owner); }

  // Calls it if it is live, and spends it either way.
  void Answer(ShowResult result) {
    std::function<void(ShowResult)> call = std::exchange(_call, nullptr);
    if (call && (!_owned || _owner)) call(result);
  }

 private:
  scene::Ref<scene::Object> _owner;
  bool _owned = false;
  std::function<void(ShowResult)> _call;
};
