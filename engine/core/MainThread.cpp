/*
 * Keeps a list of callables under one mutex in the current Context. Drain takes the whole list and
 * runs it in posting order on the calling thread.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace core {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

// Workers post to the program's context: it is current for every thread.
Queue& TheQueue() { return Context::Current().Get<Queue>(); }

}  // namespace

void MainThread::Post(std::function<void()> work) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.work.push_back(std::move(work));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> batch;
  {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // The swap empties the queue under the lock and the tasks run after it is released, so a task
    // may call Post, Pending or Clear without deadlocking.
    batch.swap(q.work);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("Main-thread task failed: {}", e.what());
    }
  }
}

std::size_t MainThread::Pending() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.work.size();
}

void MainThread::Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.work.clear();
}

}  // namespace core
