/*
 * Turns the kunai holder's editor data into a weapon entity: Read gathers two template references
 * and the level table, then Bake resolves the templates and hands the filled component to
 * WeaponFrame.
 */
#include "Gameplay/Scripts/Authoring/Skill/LeafKunaiHolderAuthoring.h"

#include "Gameplay/Scripts/Authoring/Skill/WeaponFrame.h"
#include "Gameplay/Scripts/Components/LeafKunaiHolderProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Components/WeaponLevelRows.h"

LeafKunaiHolderAuthoring LeafKunaiHolderAuthoring::Read(const core::DataReader& data) {
  return LeafKunaiHolderAuthoring{data["leaf"], data["upgradeLeaf"],
                                  WeaponFrame::ReadSkillData<LeafSkillData>(data, WeaponLevelRows::OTHER)};
}

void LeafKunaiHolderBaker::Bake(const LeafKunaiHolderAuthoring& authoring, ecs::BakeContext& context) const {
  LeafKunaiHolderProperties holder;
  holder.leafPrefab = context.GetTemplate(authoring.leaf);
  holder.upgradeLeafPrefab = context.GetTemplate(authoring.upgradeLeaf);
  // front() needs a non-empty table; ReadSkillData has already refused one with fewer rows than
  // Read asks for.
  holder.CopyRow(authoring.skillData->front());
  WeaponFrame::Bake(context, holder, LeafKunaiHolderLevelData{authoring.skillData});
}
