#pragma once
// A list of callbacks for one kind of event. A listener may remove itself, or others, while
// being called: each call walks a copy of the list.
#include <functional>
#include <utility>
#include <vector>

namespace input {

template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    _entries.push_back({++_lastHandle, std::move(callback)});
    return _lastHandle;
  }

  void Remove(int handle) {
    std::erase_if(_entries, [handle](const Entry& e) { return e.handle == handle; });
  }

  void Invoke(Args... args) const {
    const std::vector<Entry> entries = _entries;
    for (const Entry& e : entries) {
      if (IsListed(e.handle)) e.callback(args...);
    }
  }

  bool Empty() const { return _entries.empty(); }

 private:
  struct Entry {
    int handle;
    Callback callback;
  };

  bool IsListed(int handle) const {
    for (const Entry& e : _entries) {
      if (e.handle == handle) return true;
    }
    return false;
  }

  std::vector<Entry> _entries;
  int _lastHandle = 0;
};

}  // namespace input
