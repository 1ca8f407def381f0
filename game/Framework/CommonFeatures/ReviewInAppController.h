#pragma once
// Asks the store for its review flow and, when the request comes back clean, launches it.
// A failed request runs the error action and is logged; nothing else happens.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/InAppReview.h"

class ReviewInAppController final : public scene::Component {
 public:
  // `launched` runs once the flow has been launched (the store may still show nothing).
  void ShowReview(std::function<void()> actionErorr, std::function<void()> launched = nullptr);
  void Complete(const std::shared_ptr<const services::ReviewFlowRequest>& playReviewInfoAsync,
                const std::function<void()>& actionErorr, const std::function<void()>& launched);

 private:
  // Held here alone: the request's answer is dropped with the manager when the box goes.
  std::shared_ptr<services::IReviewManager> _reviewManager;
  std::shared_ptr<const services::ReviewFlowRequest> playReviewInfoAsyncOperation;
};
