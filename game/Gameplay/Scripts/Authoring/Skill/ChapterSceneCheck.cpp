#include "Gameplay/Scripts/Authoring/Skill/ChapterSceneCheck.h"

namespace {

bool AnyObjectHas(const core::DataReader& objects, const char* key) {
  for (const core::DataReader& object : objects.Elements()) {
    if (!object.IsObject()) continue;  // the baker reports it
    if (object.Has(key)) return true;
    if (object.Has("children") && AnyObjectHas(object["children"], key)) return true;
  }
  return false;
}

}  // namespace

void ChapterSceneCheck::RequireKniveHolder(const core::DataReader& document) {
  if (!document.Has("objects")) return;  // the loader reports it
  const core::DataReader objects = document["objects"];
  if (!objects.IsArray() || !AnyObjectHas(objects, "GameControlAuthoring")) return;
  if (!AnyObjectHas(objects, "KniveHolder")) objects.Fail("a chapter scene needs an object with a KniveHolder");
}
