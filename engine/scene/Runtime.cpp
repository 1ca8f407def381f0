#include "engine/scene/Runtime.h"

namespace scene {

Runtime& TheRuntime() {
  static Runtime* runtime = new Runtime();
  return *runtime;
}

}  // namespace scene
