#include "engine/core/Context.h"

namespace core {
namespace {

Context*& CurrentContext() {
  static Context* current = nullptr;
  return current;
}

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

Context::Context() : _previous(CurrentContext()) { CurrentContext() = this; }

Context::~Context() {
  for (auto slot = _madeInOrder.rbegin(); slot != _madeInOrder.rend(); ++slot) _pieces[*slot].reset();
  for (const auto& reset : Resets()) reset();
  CurrentContext() = _previous;
}

Context& Context::Current() {
  if (CurrentContext() == nullptr) {
    static Context fallback;  // becomes current as it is made
  }
  return *CurrentContext();
}

void Context::AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

std::size_t Context::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

}  // namespace core
