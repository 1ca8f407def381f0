#include "engine/core/Context.h"

#include <algorithm>
#include <stdexcept>

namespace core {
namespace {

// Set on the main thread, read from any: a worker reaching a piece finds the program's context.
std::atomic<Context*>& CurrentContext() {
  static std::atomic<Context*> current = nullptr;
  return current;
}

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

Context::Context() : _previous(CurrentContext().load()) {
  Resets();  // made before the first context, so it outlives the default one at exit
  CurrentContext() = this;
}

Context::~Context() {
  DropMadeSince(0);
  for (const auto& reset : Resets()) reset();
  CurrentContext() = _previous;
}

Context& Context::Current() {
  if (CurrentContext().load() == nullptr) {
    static Context fallback;  // becomes current as it is made
  }
  return *CurrentContext().load();
}

std::uint64_t Context::Mark() const {
  const std::lock_guard lock(_making);
  return _nextSerial;
}

void Context::DropMadeSince(std::uint64_t mark) {
  // A piece's destructor may reach one that went before it, which is then made again; that one
  // goes too, so nothing made since the mark is left.
  for (;;) {
    std::size_t slot = 0;
    {
      const std::lock_guard lock(_making);
      if (_madeInOrder.empty() || _madeInOrder.back().serial < mark) return;
      slot = _madeInOrder.back().slot;
      _madeInOrder.pop_back();
    }
    Drop(slot);
  }
}

void Context::AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

Context::PieceBase* Context::Make(std::size_t slot, std::unique_ptr<PieceBase> (*make)(), bool renew) {
  const std::lock_guard lock(_making);
  if (renew) {
    std::erase_if(_madeInOrder, [slot](const Made& made) { return made.slot == slot; });
    Drop(slot);
  } else if (PieceBase* made = _pieces[slot].load()) {
    return made;  // another thread made it first
  }
  PieceBase* piece = make().release();
  _pieces[slot].store(piece, std::memory_order_release);
  _madeInOrder.push_back({_nextSerial++, slot});
  return piece;
}

void Context::Drop(std::size_t slot) {
  delete _pieces[slot].load();
  _pieces[slot] = nullptr;
}

std::size_t Context::NextSlot() {
  static std::atomic<std::size_t> next = 0;
  const std::size_t slot = next++;
  if (slot >= MAX_PIECES) throw std::length_error("more kinds of context piece than MAX_PIECES");
  return slot;
}

}  // namespace core
