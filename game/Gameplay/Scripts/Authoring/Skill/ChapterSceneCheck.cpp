/*
 * Checks a scene document before a run can depend on it. Both checks first ask ChapterObjects
 * whether the scene holds a game control, and pass any other scene untouched. They then search the
 * whole object tree by component key and report what is missing or surplus.
 */
#include "Gameplay/Scripts/Authoring/Skill/ChapterSceneCheck.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace {

struct Found {
  core::DataReader object;
  bool active;  // the object and every parent
};

// Walks the tree depth first, adding matches to found and passing each object's active state down
// to its children. An active child under an inactive parent is therefore recorded as inactive.
void Collect(const core::DataReader& objects, const char* key, bool parentActive, std::vector<Found>& found) {
  if (!objects.IsArray()) return;  // the loader reports it
  for (const core::DataReader& object : objects.Elements()) {
    if (!object.IsObject()) continue;
    const bool active = parentActive && object.Bool("active", true);
    // Inactive matches are recorded too, so one active and one inactive player count as two and
    // fail.
    if (object.Has(key)) found.push_back({object, active});
    if (object.Has("children")) Collect(object["children"], key, active, found);
  }
}

std::vector<Found> ObjectsWith(const core::DataReader& objects, const char* key) {
  std::vector<Found> found;
  Collect(objects, key, true, found);
  return found;
}

// The scene's objects when the scene is a chapter's; the loader reports a scene without objects.
std::optional<core::DataReader> ChapterObjects(const core::DataReader& document) {
  if (!document.Has("objects")) return std::nullopt;
  const core::DataReader objects = document["objects"];
  if (ObjectsWith(objects, "GameControlAuthoring").empty()) return std::nullopt;
  return objects;
}

}  // namespace

void ChapterSceneCheck::RequireKniveHolder(const core::DataReader& document) {
  const std::optional<core::DataReader> objects = ChapterObjects(document);
  if (objects && ObjectsWith(*objects, "KniveHolder").empty()) objects->Fail("a chapter scene needs an object with a KniveHolder");
}

void ChapterSceneCheck::RequireOneActivePlayer(const core::DataReader& document) {
  const std::optional<core::DataReader> objects = ChapterObjects(document);
  if (!objects) return;
  const std::vector<Found> players = ObjectsWith(*objects, "PlayerAuthoring");
  if (players.size() != 1) {
    objects->Fail(fmt::format("a chapter scene needs exactly one object with PlayerAuthoring, not {}", players.size()));
  }
  // Must follow the count check, which throws unless there is exactly one player; front() needs
  // that element.
  if (!players.front().active) players.front().object.Fail("the player object and its parents must be active");
}
