#pragma once
// What outlives a world but not the program: the engine's frame clock, scene layer, tweens,
// routines, devices, registries, stores and services. One context is current: the host's for
// the program's life, or a fresh one for each test, so no test sees what another left. The static
// accessors (Random::Shared(), core::Time, scene::SceneManager, ...) keep their shape and read
// the current one.
//
// Each piece is made on first use and the pieces go in the reverse of that order when their
// context goes; then the resets the game registered for its own statics run, so the next context
// finds those as a fresh program has them. Without a context of its own a program gets a default
// one. Contexts are made and dropped on the main thread; a worker thread reaching a piece finds
// the program's current context and may make a piece as it reaches it.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace core {

class Context {
 public:
  // The kinds of piece a context can hold, engine and game together.
  static constexpr std::size_t MAX_PIECES = 256;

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
    PieceBase* piece = _pieces[slot].load(std::memory_order_acquire);
    if (piece == nullptr) piece = Make(slot, &MakePiece<T>, false);
    return static_cast<Piece<T>*>(piece)->value;
  }

  // A fresh T in place of the one there was (which goes now), last in the order: it goes before
  // anything made earlier. For a piece that is handed what a later owner holds.
  template <class T>
  T& Renew() {
    return static_cast<Piece<T>*>(Make(SlotOf<T>(), &MakePiece<T>, true))->value;
  }

  // Counts the pieces made so far. The pieces made from a mark on go in the reverse of their
  // order at DropMadeSince(mark): a host drops what its run made and leaves the program's.
  std::uint64_t Mark() const;
  void DropMadeSince(std::uint64_t mark);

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
  struct Made {
    std::uint64_t serial;
    std::size_t slot;
  };

  template <class T>
  static std::unique_ptr<PieceBase> MakePiece() {
    return std::make_unique<Piece<T>>();
  }
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();

  PieceBase* Make(std::size_t slot, std::unique_ptr<PieceBase> (*make)(), bool renew);
  void Drop(std::size_t slot);

  // By slot; null until first used. A piece stays reachable while it is destroyed, as a static
  // is, so the destructors of what it holds may still reach it.
  std::array<std::atomic<PieceBase*>, MAX_PIECES> _pieces{};
  mutable std::recursive_mutex _making;
  std::vector<Made> _madeInOrder;
  std::uint64_t _nextSerial = 0;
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
