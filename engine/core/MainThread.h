#pragma once
// Work that other threads hand back to the main thread. Posting is thread-safe; the frame
// loop drains the queue once per frame, after drawing. Work posted while draining waits for
// the next frame, so a task that posts itself cannot stall a frame.
#include <cstddef>
#include <functional>

namespace core {

class MainThread {
 public:
  static void Post(std::function<void()> work);
  // Runs what was posted before this call; a failing task is logged and the rest still run.
  static void Drain();
  static std::size_t Pending();
  static void Clear();
};

}  // namespace core
