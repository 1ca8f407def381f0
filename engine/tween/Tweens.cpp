/*
 * Holds the tweens of the current context and steps them on each Advance. Add puts a tween in a
 * list, which owns it, and in an id map, through which handles find it. Killing a tween only marks
 * it, and Sweep frees the marked ones once the stepping is over. Parts of a sequence are stored
 * here too, but Advance leaves their stepping to the sequence.
 */
#include "engine/tween/Tweens.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceTrack.h"
#include "engine/tween/Tween.h"

namespace tween {
namespace {

struct Runner {
  // In creation order, which is the order they step in.
  std::vector<std::unique_ptr<Tween>> tweens;
  // Borrowed pointers into `tweens`. They survive growth of the vector, which moves the
  // unique_ptrs but not the tweens, and Sweep erases each entry before its tween is freed.
  std::unordered_map<std::uint64_t, Tween*> byId;
  TimeMode defaultMode = TimeMode::Real;
};

// Counts across contexts, so a handle kept from an earlier one never reaches a newer tween.
std::uint64_t nextId = 1;

Runner& TheRunner() { return core::Context::Current().Get<Runner>(); }

// True for a part whose sequence has ended or is no longer in the map, since nothing would step it
// again.
bool OwnerGone(const Runner& runner, const Tween& tween) {
  if (tween.sequenceId == 0) return false;
  const auto it = runner.byId.find(tween.sequenceId);
  return it == runner.byId.end() || !it->second->Alive();
}

// Drops ended tweens, and the tweens of ended sequences (of sequences inside them too).
void Sweep(Runner& runner) {
  // Repeats until a pass kills nothing, because a part may come before its sequence in the list.
  // If a tween sits in an inner sequence created after it and the outer one ends, the first pass
  // kills the inner sequence and the second the tween.
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& tween : runner.tweens) {
      if (tween->Alive() && OwnerGone(runner, *tween)) {
        tween->Kill();
        changed = true;
      }
    }
  }
  std::erase_if(runner.tweens, [&runner](const std::unique_ptr<Tween>& tween) {
    if (tween->Alive()) return false;
    runner.byId.erase(tween->Id());
    return true;
  });
}

}  // namespace

TweenHandle Tweens::Play(scene::Ref<scene::Object> target, std::unique_ptr<Track> track, float duration) {
  // A tween made with an empty target counts as needing none and would run its setter without any
  // check, so it is refused here.
  if (!target) return {};
  return TweenHandle(Add(std::move(target), std::move(track), duration).Id());
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> call) {
  return DelayedCall(nullptr, delay, std::move(call));
}

TweenHandle Tweens::DelayedCall(scene::Ref<scene::Object> owner, float delay, std::function<void()> call) {
  // With a duration of zero the tween finishes on the first step that reaches the delay, and
  // finishing it runs the callback.
  Tween& tween = Add(std::move(owner), std::make_unique<CallTrack>(), 0.0f);
  tween.delay = delay;
  tween.onComplete = std::move(call);
  return TweenHandle(tween.Id());
}

Sequence Tweens::CreateSequence() {
  Tween& tween = Add(nullptr, std::make_unique<SequenceTrack>(), 0.0f);
  // Keeps the progress given to the track proportional to time, whatever the default ease is.
  tween.ease = Ease::Linear;
  return Sequence(TweenHandle(tween.Id()));
}

Tween& Tweens::Add(scene::Ref<scene::Object> target, std::unique_ptr<Track> track, float duration) {
  Runner& runner = TheRunner();
  const std::uint64_t id = nextId++;
  auto tween = std::make_unique<Tween>(id, std::move(target), std::move(track), duration, runner.defaultMode);
  Tween& added = *tween;
  runner.byId.emplace(id, tween.get());
  runner.tweens.push_back(std::move(tween));
  return added;
}

Tween* Tweens::Find(std::uint64_t id) {
  Runner& runner = TheRunner();
  const auto it = runner.byId.find(id);
  // Ended tweens stay in the map until the next sweep, so being found there does not mean still
  // running.
  if (it == runner.byId.end() || !it->second->Alive() || it->second->TargetGone()) return nullptr;
  return it->second;
}

int Tweens::Kill(const scene::Object& target) {
  int killed = 0;
  for (const auto& tween : TheRunner().tweens) {
    if (tween->Alive() && tween->IsOn(target)) {
      tween->Kill();
      ++killed;
    }
  }
  return killed;
}

void Tweens::KillAll() {
  for (const auto& tween : TheRunner().tweens) tween->Kill();
}

std::size_t Tweens::ActiveCount() {
  std::size_t count = 0;
  for (const auto& tween : TheRunner().tweens) count += tween->Alive() ? 1 : 0;
  return count;
}

TimeMode Tweens::DefaultTimeMode() { return TheRunner().defaultMode; }

void Tweens::SetDefaultTimeMode(TimeMode mode) { TheRunner().defaultMode = mode; }

void Tweens::Attach(core::Application& app) {
  app.AddStep(core::FrameStep::LateWork,
              [] { Advance(core::Time::UnscaledDeltaTime(), core::Time::DeltaTime()); });
}

void Tweens::Advance(float realDelta, float scaledDelta) {
  Runner& runner = TheRunner();
  // Tweens started by a completion wait for the next step.
  const std::size_t count = runner.tweens.size();
  // Walks by index because a completion may add tweens and make the vector reallocate. Add only
  // appends, so the first `count` entries keep their places.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *runner.tweens[i];
    if (!tween.Alive() || tween.sequenceId != 0) continue;
    // The clock starts one step late: with a delta of 0.1, a 0.5-second tween stands at 0 after
    // its first Advance and a fifth of the way through after its second.
    if (tween.fresh) {
      tween.fresh = false;
    } else {
      tween.elapsed += tween.timeMode == TimeMode::Real ? realDelta : scaledDelta;
    }
    tween.StepTo(tween.elapsed);
  }
  Sweep(runner);
}

void Tweens::Reset() {
  Runner& runner = TheRunner();
  // Taken out first: a callback destroyed here must not find a half-cleared runner.
  auto tweens = std::move(runner.tweens);
  runner.tweens.clear();
  runner.byId.clear();
  runner.defaultMode = TimeMode::Real;
  tweens.clear();
}

}  // namespace tween
