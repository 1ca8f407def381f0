/*
 * Builds the tomato weapon's entity from editor data. Read collects three template references and
 * the level table, failing on a short table, and Bake turns them into a holder component plus its
 * level data.
 */
#include "Gameplay/Scripts/Authoring/Skill/TomatoBombHolderAuthoring.h"

#include "Gameplay/Scripts/Authoring/Skill/WeaponFrame.h"
#include "Gameplay/Scripts/Components/TomatoBombHolderProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Components/WeaponLevelRows.h"

TomatoBombHolderAuthoring TomatoBombHolderAuthoring::Read(const core::DataReader& data) {
  return TomatoBombHolderAuthoring{data["tomato"], data["upgradeTomato"], data["explosionEffect"],
                                   WeaponFrame::ReadSkillData<TomatoSkillData>(data, WeaponLevelRows::OTHER)};
}

void TomatoBombHolderBaker::Bake(const TomatoBombHolderAuthoring& authoring, ecs::BakeContext& context) const {
  TomatoBombHolderProperties holder;
  holder.tomatoPrefab = context.GetTemplate(authoring.tomato);
  holder.upgradeTomatoPrefab = context.GetTemplate(authoring.upgradeTomato);
  holder.explosionEffect = context.GetTemplate(authoring.explosionEffect);
  // Has to come before WeaponFrame::Bake, which takes the holder by value: a field set after that
  // call would not reach the entity.
  holder.CopyRow(authoring.skillData->front());
  WeaponFrame::Bake(context, holder, TomatoBombHolderLevelData{authoring.skillData});
}
