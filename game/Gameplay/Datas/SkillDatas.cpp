/*
 * Reads the two skill lists through ReadKind, which stops at the first bad entry, and then checks
 * the starting weapon. Size, kind and duplicate checks together mean that a catalogue from Read
 * holds every skill except Heal, which is what Entry's lookup relies on.
 */
#include "Gameplay/Datas/SkillDatas.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/AuthoringFields.h"

namespace {

// seen is shared by both calls and grows with each accepted entry.
std::vector<SkillData> ReadKind(const core::DataReader& list, bool active, std::vector<SkillType>& seen) {
  if (list.Size() != SkillDatas::SKILLS_PER_KIND) {
    list.Fail(fmt::format("holds {} skills, expected {}", list.Size(), SkillDatas::SKILLS_PER_KIND));
  }
  std::vector<SkillData> skills;
  for (const core::DataReader& entry : list.Elements()) {
    const core::DataReader typeField = entry["skillType"];
    const std::optional<SkillType> type = SkillTypeFromName(typeField.AsString());
    // Heal needs its own test: it is not an active skill, so the kind check below would accept it
    // in the passive list. Fail must not return, as type is dereferenced next.
    if (!type || *type == SkillType::Heal) typeField.Fail(fmt::format("'{}' is not a skill", typeField.AsString()));
    if (IsActiveSkillType(*type) != active) {
      typeField.Fail(fmt::format("{} is not {} skill", SkillTypeName(*type), active ? "an active" : "a passive"));
    }
    if (std::ranges::find(seen, *type) != seen.end()) {
      typeField.Fail(fmt::format("{} is listed twice", SkillTypeName(*type)));
    }
    seen.push_back(*type);
    // The icons are drawn only once offered or owned: a missing one is found here, at the start.
    render::ReadSprite(entry["icon"]);
    render::ReadSprite(entry["smallIcon"]);
    skills.push_back({*type, entry.String("description"), entry.String("icon"), entry.String("smallIcon")});
  }
  return skills;
}

}  // namespace

SkillDatas SkillDatas::Read(const core::DataReader& data) {
  std::vector<SkillType> seen;
  SkillDatas datas;
  datas.activeSkill = ReadKind(data["activeSkill"], true, seen);
  datas.passiveSkill = ReadKind(data["passiveSkill"], false, seen);
  // front() has an element here because ReadKind has already required six.
  if (datas.activeSkill.front()._skillType != SkillType::KniveRotate) {
    data["activeSkill"].Elements().front()["skillType"].Fail("the first weapon is the starting one, KniveRotate");
  }
  // Comes last, once every expected field has been read.
  data.RejectUnreadFields();
  return datas;
}

SkillDatas SkillDatas::Load(const std::filesystem::path& file) { return Read(core::DataReader::FromFile(file)); }

const SkillData& SkillDatas::Entry(SkillType type) const {
  for (const std::vector<SkillData>* list : {&activeSkill, &passiveSkill}) {
    for (const SkillData& entry : *list) {
      if (entry._skillType == type) return entry;
    }
  }
  throw std::out_of_range(fmt::format("{} is not in the skill catalogue", SkillTypeName(type)));
}
