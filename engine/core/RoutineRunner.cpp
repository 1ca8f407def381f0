#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Context.h"

namespace core {
namespace {

// Counts across contexts, so an id kept from an earlier one never stops a newer routine.
std::uint64_t nextId = 1;

// Every live runner, in creation order; a runner that goes away leaves a hole until the next
// pass ends, so passes can run while runners come and go.
struct Registry {
  std::vector<RoutineRunner*> runners;
  int passing = 0;
};

Registry& Runners() { return Context::Current().Get<Registry>(); }

struct PersistentRunner {
  RoutineRunner runner;
};

}  // namespace

RoutineRunner::RoutineRunner() { Runners().runners.push_back(this); }

RoutineRunner::~RoutineRunner() {
  Registry& registry = Runners();
  auto it = std::find(registry.runners.begin(), registry.runners.end(), this);
  if (it == registry.runners.end()) return;
  if (registry.passing > 0) {
    *it = nullptr;
  } else {
    registry.runners.erase(it);
  }
}

RoutineId RoutineRunner::Start(Routine routine) {
  if (!routine.Valid()) return {};
  const RoutineId id{nextId++};
  ++_busy;
  routine.Begin();
  --_busy;
  if (routine.Done()) return id;
  _entries.push_back({id, std::move(routine), false});
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (Entry& e : _entries) {
    if (e.id == id) e.stopped = true;
  }
  Sweep();
}

void RoutineRunner::StopAll() {
  for (Entry& e : _entries) e.stopped = true;
  Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return e.id == id && !e.stopped && !e.routine.Done(); });
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                [](const Entry& e) { return !e.stopped && !e.routine.Done(); }));
}

void RoutineRunner::Step(RoutinePass pass) {
  // Routines started during this pass wait for the next one.
  const std::size_t count = _entries.size();
  ++_busy;
  for (std::size_t i = 0; i < count; ++i) {
    if (_entries[i].stopped) continue;
    _entries[i].routine.Step(pass);
  }
  --_busy;
  Sweep();
}

void RoutineRunner::Sweep() {
  if (_busy > 0) return;
  std::erase_if(_entries, [](const Entry& e) { return e.stopped || e.routine.Done(); });
}

RoutineRunner& RoutineRunner::Persistent() { return Context::Current().Get<PersistentRunner>().runner; }

void RoutineRunner::StepAll(RoutinePass pass) {
  Registry& registry = Runners();
  Routine::SetCurrentPass(pass);
  ++registry.passing;
  const std::size_t count = registry.runners.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (RoutineRunner* runner = registry.runners[i]) runner->Step(pass);
  }
  --registry.passing;
  Routine::SetCurrentPass(RoutinePass::Frame);
  if (registry.passing == 0) std::erase(registry.runners, nullptr);
}

void RoutineRunner::ResumeFrame() { StepAll(RoutinePass::Frame); }
void RoutineRunner::ResumeEndOfFrame() { StepAll(RoutinePass::EndOfFrame); }

}  // namespace core
