#pragma once
// A multicast event: any number of handlers, called in subscription order.
// Safe against change during a call: a handler may unsubscribe itself or others (they are
// skipped from then on), and handlers subscribed during a call wait for the next call.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace core {

template <class... Args>
class Action {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler handler) {
    const Token token = _nextToken++;
    _slots.push_back({token, std::move(handler), true});
    return token;
  }

  bool Unsubscribe(Token token) {
    for (Slot& slot : _slots) {
      if (slot.token == token && slot.live) {
        slot.live = false;
        Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (Slot& slot : _slots) slot.live = false;
    Compact();
  }

  void Invoke(Args... args) {
    // A deque keeps the running handler in place while others are appended.
    const std::size_t count = _slots.size();
    ++_depth;
    struct Leave {
      Action& action;
      ~Leave() {
        --action._depth;
        action.Compact();
      }
    } leave{*this};
    for (std::size_t i = 0; i < count; ++i) {
      if (_slots[i].live) _slots[i].handler(args...);
    }
  }

  void operator()(Args... args) { Invoke(args...); }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const Slot& slot : _slots) n += slot.live ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Slot {
    Token token;
    Handler handler;
    bool live;
  };

  // Dead slots are dropped only when no call is running, so no handler is destroyed mid-call.
  void Compact() {
    if (_depth == 0) std::erase_if(_slots, [](const Slot& s) { return !s.live; });
  }

  std::deque<Slot> _slots;
  Token _nextToken = 1;
  int _depth = 0;
};

}  // namespace core
