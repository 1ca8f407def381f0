/*
 * Runs a two-step exchange: ShowReview takes a new manager and asks it for the flow, and Complete
 * receives the answer and either launches it or reports the error.
 */
#include "Framework/CommonFeatures/ReviewInAppController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/OutsideServices.h"

void ReviewInAppController::ShowReview(std::function<void()> actionErorr, std::function<void()> launched) {
  const auto& review = services::Outside().review;
  // With no review service, neither action is called.
  if (!review) return;
  // Replaces any earlier manager, so an answer still pending there is dropped.
  _reviewManager = review->CreateManager();
  playReviewInfoAsyncOperation = nullptr;
  playReviewInfoAsyncOperation = _reviewManager->RequestReviewFlow(
      [this, actionErorr = std::move(actionErorr), launched = std::move(launched)](
          const std::shared_ptr<const services::ReviewFlowRequest>& request) {
        Complete(request, actionErorr, launched);
      });
}

void ReviewInAppController::Complete(const std::shared_ptr<const services::ReviewFlowRequest>& playReviewInfoAsync,
                                     const std::function<void()>& actionErorr,
                                     const std::function<void()>& launched) {
  if (playReviewInfoAsync->error != services::ReviewErrorCode::NoError) {
    if (actionErorr) actionErorr();
    core::Log::Info("Erro Review Inapp {}", services::ToString(playReviewInfoAsync->error));
    return;
  }
  // The result is used only past the error check, by the manager that requested it.
  _reviewManager->LaunchReviewFlow(playReviewInfoAsync->result);
  if (launched) launched();
}
