#pragma once
// The attribution service's own start-up component: put on a kept object before the first
// scene, it starts the service on its first frame. Whether the service should also ask for
// conversion data is set before that frame.
#include "engine/scene/Component.h"

namespace services {

class AttributionStartup final : public scene::Component {
 public:
  bool getConversionData = false;

  bool IsStarted() const { return _started; }

 protected:
  void Start() override;

 private:
  bool _started = false;
};

}  // namespace services
