#pragma once
// Owns running routines. A component owns one (its routines stop with it); the persistent
// runner outlives every scene. The frame loop steps all runners: ResumeFrame in the late part
// of the frame, ResumeEndOfFrame after drawing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace core {

struct RoutineId {
  std::uint64_t value = 0;
  bool Valid() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine up to its first wait; a routine that ends there is not kept.
  RoutineId Start(Routine routine);
  void Stop(RoutineId id);
  void StopAll();
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  // The runner that no scene owns.
  static RoutineRunner& Persistent();
  static void ResumeFrame();
  static void ResumeEndOfFrame();

 private:
  struct Entry {
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };

  void Step(RoutinePass pass);
  // Ended and stopped routines are destroyed only when none of ours is running.
  void Sweep();
  static void StepAll(RoutinePass pass);

  std::vector<Entry> _entries;
  int _busy = 0;
};

}  // namespace core
