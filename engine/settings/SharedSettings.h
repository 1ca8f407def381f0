#pragma once
// The one store the game reads and writes. Start-up opens it on the user's folder; until then
// (and in tests that never open one) it is an in-memory store.
#include <filesystem>

#include "engine/settings/Settings.h"

namespace settings {

Settings& Shared();
// Replaces the shared store with one kept in `folder`.
void OpenShared(const std::filesystem::path& folder);

}  // namespace settings
