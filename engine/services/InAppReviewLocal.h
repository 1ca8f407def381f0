#pragma once
// The in-app review on a desktop: requests answer as `request` says (a failure comes back as
// ErrorUnknown) and launches are only counted, as there is no store to rate in. Made shared:
// its managers keep it alive.
#include <memory>

#include "engine/services/Answering.h"
#include "engine/services/InAppReview.h"

namespace services {

class InAppReviewLocal final : public IInAppReview, public std::enable_shared_from_this<InAppReviewLocal> {
 public:
  std::unique_ptr<IReviewManager> CreateManager() override;

  Answering request = Answering::Succeed();
  int requests = 0;
  int launches = 0;

 private:
  class Manager;
};

}  // namespace services
