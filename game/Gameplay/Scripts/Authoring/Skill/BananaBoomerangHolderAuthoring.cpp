/*
 * Reads the banana holder's two template paths and its level table, then bakes a holder that
 * starts from the table's first row. The table is shared by pointer with the level component.
 */
#include "Gameplay/Scripts/Authoring/Skill/BananaBoomerangHolderAuthoring.h"

#include "Gameplay/Scripts/Authoring/Skill/WeaponFrame.h"
#include "Gameplay/Scripts/Components/BananaBoomerangHolderProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Components/WeaponLevelRows.h"

BananaBoomerangHolderAuthoring BananaBoomerangHolderAuthoring::Read(const core::DataReader& data) {
  return BananaBoomerangHolderAuthoring{data["banana"], data["upgradeBanana"],
                                        WeaponFrame::ReadSkillData<BananaSkillData>(data, WeaponLevelRows::OTHER)};
}

void BananaBoomerangHolderBaker::Bake(const BananaBoomerangHolderAuthoring& authoring,
                                      ecs::BakeContext& context) const {
  BananaBoomerangHolderProperties holder;
  holder.bananaPrefab = context.GetTemplate(authoring.banana);
  holder.upgradeBananaPrefab = context.GetTemplate(authoring.upgradeBanana);
  // Relies on Read having refused a short table, since front() on an empty vector is undefined.
  // With the header's sample row the holder starts with damage 10 and one projectile.
  holder.CopyRow(authoring.skillData->front());
  WeaponFrame::Bake(context, holder, BananaBoomerangHolderLevelData{authoring.skillData});
}
