#include "engine/services/InAppReviewLocal.h"

#include <utility>

namespace services {

const char* ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    case ReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
  }
  return "ErrorUnknown";
}

class InAppReviewLocal::Manager final : public IReviewManager, private StandIn {
 public:
  explicit Manager(std::shared_ptr<InAppReviewLocal> owner) : _owner(std::move(owner)) {}

  std::shared_ptr<const ReviewFlowRequest> RequestReviewFlow(Completed completed) override {
    ++_owner->requests;
    auto request = std::make_shared<ReviewFlowRequest>();
    Answer(_owner->request, [request, completed = std::move(completed), flowId = _owner->requests](bool ok) {
      request->isDone = true;
      request->error = ok ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorUnknown;
      request->result.flowId = ok ? flowId : 0;
      if (completed) completed(request);
    });
    return request;
  }

  void LaunchReviewFlow(const ReviewInfo& /*info*/) override { ++_owner->launches; }

 private:
  std::shared_ptr<InAppReviewLocal> _owner;
};

std::unique_ptr<IReviewManager> InAppReviewLocal::CreateManager() { return std::make_unique<Manager>(shared_from_this()); }

}  // namespace services
