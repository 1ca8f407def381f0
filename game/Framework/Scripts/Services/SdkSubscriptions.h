#pragma once
// Subscribes a handler to a service event and keeps the subscription, so a client that goes away
// first leaves no handler pointing at it, and a service that goes first leaves nothing to undo.
#include <vector>

#include "engine/core/Action.h"

template <class... Args, class F>
void Subscribe(core::Action<Args...>& event, F handler, std::vector<core::Subscription>& held) {
  held.push_back(event.Connect(std::move(handler)));
}

inline void UnsubscribeAll(std::vector<core::Subscription>& held) { held.clear(); }
