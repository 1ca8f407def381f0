#pragma once
// What outlives a world but not the program: the shared random streams, the registries the game
// fills at start-up, the jobs' settings. One context is current: the host's for the program's
// life, or a fresh one for each test, so no test sees what another left. The static accessors
// (Random::Shared(), SystemRegistry::Instance(), ...) keep their shape and read the current one.
//
// Each piece is made on first use and the pieces go in the reverse of that order when their
// context goes; then the resets the game registered for its own statics run, so the next context
// finds those as a fresh program has them. Without a context of its own a program gets a default
// one. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace core {

class Context {
 public:
  // Becomes the current context until it goes; the one current before comes back then.
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context& Current();

  // This context's T, value-initialised on first use.
  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    if (slot >= _pieces.size()) _pieces.resize(slot + 1);
    if (!_pieces[slot]) {
      _pieces[slot] = std::make_unique<Piece<T>>();
      _madeInOrder.push_back(slot);
    }
    return static_cast<Piece<T>*>(_pieces[slot].get())->value;
  }

  // A static the game keeps outside any context, put back as a fresh program has it each time a
  // context goes. Registered once, at start-up.
  static void AddReset(std::function<void()> reset);

 private:
  struct PieceBase {
    virtual ~PieceBase() = default;
  };
  template <class T>
  struct Piece final : PieceBase {
    T value{};
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();

  std::vector<std::unique_ptr<PieceBase>> _pieces;  // by slot; empty until first used
  std::vector<std::size_t> _madeInOrder;
  Context* _previous;
};

// Registers a reset as the program starts: a namespace-scope (or static member) object in the file
// that changes the static, so the reset is linked in wherever the static can change.
//   const core::ContextReset inGameReset([] { DataManager::InGame = false; });
class ContextReset {
 public:
  explicit ContextReset(std::function<void()> reset) { Context::AddReset(std::move(reset)); }
};

}  // namespace core
