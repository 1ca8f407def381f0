#pragma once
// Subscribes a handler to a service event and keeps the way back, so a client that goes away
// first leaves no handler pointing at it.
#include <functional>
#include <vector>

#include "engine/core/Action.h"

template <class... Args, class F>
void Subscribe(core::Action<Args...>& event, F handler, std::vector<std::function<void()>>& unsubscribe) {
  const auto token = event.Subscribe(std::move(handler));
  unsubscribe.push_back([&event, token] { event.Unsubscribe(token); });
}

inline void UnsubscribeAll(std::vector<std::function<void()>>& unsubscribe) {
  for (auto& undo : unsubscribe) undo();
  unsubscribe.clear();
}
