#pragma once
// The store's in-app review: a manager asks for a review flow, and once that request comes back
// without error, launches the flow with its result. The store decides whether anything shows;
// the launch's own end is not reported. Completions run on the main thread, never inside the call.
#include <functional>
#include <memory>

namespace services {

enum class ReviewErrorCode { NoError, StoreNotFound, ErrorUnknown };

const char* ToString(ReviewErrorCode code);

// What the launch needs; only the store reads it.
struct ReviewInfo {
  int flowId = 0;
};

// A review-flow request; its fields are set when it completes.
struct ReviewFlowRequest {
  bool isDone = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  ReviewInfo result;
};

class IReviewManager {
 public:
  using Completed = std::function<void(const std::shared_ptr<const ReviewFlowRequest>& request)>;

  virtual ~IReviewManager() = default;
  // The pending request; `completed` is told when it is done. Dropped with the manager.
  virtual std::shared_ptr<const ReviewFlowRequest> RequestReviewFlow(Completed completed) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  virtual std::unique_ptr<IReviewManager> CreateManager() = 0;
};

}  // namespace services
