#pragma once
// A multicast event: any number of handlers, called in subscription order.
// Safe against change during a call: a handler may unsubscribe itself or others (they are
// skipped from then on), and handlers subscribed during a call wait for the next call.
// A handler that reaches an object (a captured `this`) is held by a Subscription the object
// owns: Connect returns one, and it unsubscribes when it goes, unless the event went first.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace core {

// One handler's place in an event, ended when this goes or is reset. A copy holds nothing (a
// copied owner, a component cloned from a template, subscribes for itself); neither does an
// empty one.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> eventAlive, std::function<void()> end)
      : _eventAlive(std::move(eventAlive)), _end(std::move(end)) {}
  ~Subscription() { Reset(); }
  Subscription(Subscription&& other) noexcept
      : _eventAlive(std::move(other._eventAlive)), _end(std::exchange(other._end, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _eventAlive = std::move(other._eventAlive);
      _end = std::exchange(other._end, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) Reset();
    return *this;
  }

  void Reset() {
    if (_end && !_eventAlive.expired()) _end();
    _end = nullptr;
    _eventAlive.reset();
  }
  bool Connected() const { return _end && !_eventAlive.expired(); }

 private:
  std::weak_ptr<void> _eventAlive;
  std::function<void()> _end;
};

template <class... Args>
class Action {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Action() = default;
  // A copy has the handlers but not the subscriptions: those end with the event they were made on.
  Action(const Action& other) : _slots(other._slots), _nextToken(other._nextToken) {}
  Action& operator=(const Action& other) {
    _slots = other._slots;
    _nextToken = other._nextToken;
    return *this;
  }

  Token Subscribe(Handler handler) {
    const Token token = _nextToken++;
    _slots.push_back({token, std::move(handler), true});
    return token;
  }
  // Subscribes `handler` for as long as the returned subscription (and this event) lives.
  [[nodiscard]] Subscription Connect(Handler handler) {
    const Token token = Subscribe(std::move(handler));
    return Subscription(_alive, [this, token] { Unsubscribe(token); });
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
  // Its subscriptions see it gone when this goes; never copied with the event.
  std::shared_ptr<void> _alive = std::make_shared<char>();
};

}  // namespace core
