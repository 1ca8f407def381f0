#include "engine/services/MediationAds.h"

namespace services {

std::string ImpressionData::Describe() const {
  return "ad unit " + adUnit + ", instance " + instanceName + ", placement " + placement;
}

}  // namespace services
