#pragma once
// The local consent form drawn over the game: what is asked, and two answers.
#include <functional>

#include "engine/services/ConsentForm.h"

namespace services {

class ConsentOverlay final : public IConsentPresenter {
 public:
  static constexpr int SORTING_ORDER = 30001;
  void ShowConsentForm(std::function<void(bool agreed)> choice) override;
};

}  // namespace services
