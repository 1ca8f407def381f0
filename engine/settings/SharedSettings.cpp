#include "engine/settings/SharedSettings.h"

#include <memory>

namespace settings {
namespace {

std::unique_ptr<Settings>& Slot() {
  static std::unique_ptr<Settings> store;
  return store;
}

}  // namespace

Settings& Shared() {
  auto& store = Slot();
  if (!store) store = std::make_unique<Settings>();
  return *store;
}

void OpenShared(const std::filesystem::path& folder) { Slot() = std::make_unique<Settings>(folder); }

}  // namespace settings
