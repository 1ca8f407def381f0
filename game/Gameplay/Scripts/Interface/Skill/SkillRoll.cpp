/*
 * Rolls the offers of a level-up and records the pick. RollSkill counts the room in each kind,
 * picks a kind for each offer and lets Offer scan for a type; Take then updates the lists the next
 * roll reads. Owned skills stand in activeSkills and passiveSkills, and those still below their
 * cap also in tempActiveSkill and tempPassiveSkill, so the two must change together.
 */
#include "Gameplay/Scripts/Interface/Skill/SkillRoll.h"

#include <algorithm>

namespace {

constexpr int SLOTS_PER_KIND = static_cast<int>(SkillDatas::SKILLS_PER_KIND);

bool Contains(const std::vector<SkillType>& list, SkillType type) { return std::ranges::find(list, type) != list.end(); }

// Counts the picks a kind can still offer: owned skills that can rise plus free slots. Three
// owned, one of them at its cap, give 2 + SLOTS_PER_KIND - 3.
int Room(const std::vector<SkillHolder>& owned) {
  const auto belowCap = std::ranges::count_if(owned, [](const SkillHolder& s) { return s.level < SkillCap(s.skillId); });
  return static_cast<int>(belowCap) + SLOTS_PER_KIND - static_cast<int>(owned.size());
}

// The first acceptable type from a random start, wrapping; the last one looked at when none is.
template <class TypeOf>
SkillType Scan(size_t length, TypeOf typeOf, const auto& acceptable, core::Random& random) {
  // The length must be at least 1, as typeOf is called before the loop. With length 4 and a start
  // of 2 the order is 2, 3, 0, 1.
  size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(length)));
  SkillType type = typeOf(index);
  for (size_t looked = 0; looked < length; ++looked, index = (index + 1) % length) {
    type = typeOf(index);
    if (acceptable(type)) break;
  }
  return type;
}

}  // namespace

// Only a pointer to the catalogue is kept, so it must outlive the roll. Its first active skill is
// owned from the start, so that list must not be empty.
SkillRoll::SkillRoll(const SkillDatas& catalogue) : _catalogue(&catalogue) {
  const SkillType starting = catalogue.activeSkill.front()._skillType;
  activeSkills.push_back({starting, 1});
  tempActiveSkill.push_back(starting);
}

SkillRoll::Offers SkillRoll::RollSkill(core::Random& random) {
  // Until the first Take, rolls offer active skills only.
  if (!isTakeFristRoll) return FristRollSkill(random);
  std::vector<SkillType> offered;
  CheckSkillFull();
  Offers offers;
  for (SkillOffer& offer : offers) {
    const bool coin = random.Range(0, 2) == 1;
    const bool activeRoom = activeSkillEmpty > 0;
    const bool passiveRoom = passiveSkillEmpty > 0;
    if (!activeRoom && !passiveRoom) {
      offer = {SkillType::Heal, HEAL_LEVEL, false};
      continue;
    }
    // The coin decides only when both kinds have room; otherwise the kind with room is taken.
    const bool active = activeRoom && passiveRoom ? !coin : activeRoom;
    offer = Offer(active, offered, random);
    offered.push_back(offer.skillType);
    // Offers in one roll share the room: with 1 active and 0 passive left, the first is active and
    // the others are Heal. The next roll counts afresh, so offers not picked cost nothing.
    --(active ? activeSkillEmpty : passiveSkillEmpty);
  }
  return offers;
}

SkillRoll::Offers SkillRoll::FristRollSkill(core::Random& random) {
  std::vector<SkillType> offered;
  Offers offers;
  for (SkillOffer& offer : offers) {
    offer = Offer(true, offered, random);
    offered.push_back(offer.skillType);
  }
  return offers;
}

void SkillRoll::CheckSkillFull() {
  activeSkillEmpty = Room(activeSkills);
  passiveSkillEmpty = Room(passiveSkills);
}

SkillOffer SkillRoll::Offer(bool active, const std::vector<SkillType>& offered, core::Random& random) const {
  const std::vector<SkillHolder>& owned = active ? activeSkills : passiveSkills;
  const std::vector<SkillType>& belowCap = active ? tempActiveSkill : tempPassiveSkill;
  SkillType type;
  // With a slot free, the whole catalogue is scanned for types unowned or below their cap. With
  // the slots full only owned types below their cap qualify, and RollSkill asks for such a kind
  // only while it has one.
  if (owned.size() < SkillDatas::SKILLS_PER_KIND) {
    const std::vector<SkillData>& list = active ? _catalogue->activeSkill : _catalogue->passiveSkill;
    type = Scan(
        list.size(), [&](size_t i) { return list[i]._skillType; },
        [&](SkillType t) { return !Contains(offered, t) && (OwnedLevel(t) == 0 || Contains(belowCap, t)); }, random);
  } else {
    type = Scan(
        belowCap.size(), [&](size_t i) { return belowCap[i]; }, [&](SkillType t) { return !Contains(offered, t); },
        random);
  }
  return {type, OwnedLevel(type), active};
}

// Returns true only for a skill new to the run. Even a Heal ends the first-roll stage.
bool SkillRoll::Take(SkillType skillType, int level, bool isActiveSkill) {
  isTakeFristRoll = true;
  if (skillType == SkillType::Heal) return false;
  std::vector<SkillHolder>& owned = isActiveSkill ? activeSkills : passiveSkills;
  std::vector<SkillType>& belowCap = isActiveSkill ? tempActiveSkill : tempPassiveSkill;
  const auto held = std::ranges::find(owned, skillType, &SkillHolder::skillId);
  if (held == owned.end()) {
    // A new skill starts at level 1, whatever level was passed.
    owned.push_back({skillType, 1});
    belowCap.push_back(skillType);
    return true;
  }
  held->level = level;
  // Leaving this list is what keeps a finished skill out of later offers.
  if (level >= SkillCap(skillType)) std::erase(belowCap, skillType);
  return false;
}

int SkillRoll::OwnedLevel(SkillType skillType) const {
  for (const std::vector<SkillHolder>* owned : {&activeSkills, &passiveSkills}) {
    const auto held = std::ranges::find(*owned, skillType, &SkillHolder::skillId);
    if (held != owned->end()) return held->level;
  }
  return 0;
}
