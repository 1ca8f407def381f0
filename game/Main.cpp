#include "engine/core/Log.h"

int main() {
  core::Log::Info("Harvest Horde");
  return 0;
}
