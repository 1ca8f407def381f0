/*
 * Holds the shared store in the current core::Context, making an in-memory one on first use and
 * replacing it whole when a folder is opened.
 */
#include "engine/settings/SharedSettings.h"

#include <memory>

#include "engine/core/Context.h"

namespace settings {
namespace {

struct Store {
  std::unique_ptr<Settings> settings;
};

std::unique_ptr<Settings>& Slot() { return core::Context::Current().Get<Store>().settings; }

}  // namespace

Settings& Shared() {
  auto& store = Slot();
  if (!store) store = std::make_unique<Settings>();
  return *store;
}

// The old store is destroyed here, so references obtained earlier from Shared() must not be used
// afterwards.
void OpenShared(const std::filesystem::path& folder) { Slot() = std::make_unique<Settings>(folder); }

}  // namespace settings
