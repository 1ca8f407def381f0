#pragma once
// The worker-thread count of the job pool (for --threads N).

namespace ecs {

class JobThreads {
 public:
  // Limits jobs to `count` threads (the calling thread included); 0 or less lifts the limit.
  static void SetCount(int count);
  // The number of threads jobs may use now.
  static int Count();
};

}  // namespace ecs
