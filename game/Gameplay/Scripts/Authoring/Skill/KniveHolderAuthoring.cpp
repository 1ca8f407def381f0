/*
 * Reads the knife holder's templates and level table, then bakes a holder that begins in its
 * active phase, using the first row for both its stats and its clock.
 */
#include "Gameplay/Scripts/Authoring/Skill/KniveHolderAuthoring.h"

#include "Gameplay/Scripts/Authoring/Skill/WeaponFrame.h"
#include "Gameplay/Scripts/Components/KniveHolderLevelData.h"
#include "Gameplay/Scripts/Components/KniveHolderProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelRows.h"

KniveHolderAuthoring KniveHolderAuthoring::Read(const core::DataReader& data) {
  return KniveHolderAuthoring{data["knive"], data["upgradeKnive"], data["splashEffect"],
                              WeaponFrame::ReadSkillData<KniveWeaponData>(data, WeaponLevelRows::KNIVE)};
}

void KniveHolderBaker::Bake(const KniveHolderAuthoring& authoring, ecs::BakeContext& context) const {
  KniveHolderProperties holder;
  holder.knivePrefab = context.GetTemplate(authoring.knive);
  holder.upgradeKnivePrefab = context.GetTemplate(authoring.upgradeKnive);
  // The scene key and authoring field say "splash", the component field "slash"; both names refer
  // to this one template.
  holder.slashEffect = context.GetTemplate(authoring.splashEffect);
  const KniveWeaponData& first = authoring.skillData->front();
  holder.CopyRow(first);
  // The clock starts at the full duration: 3 with the header's sample row.
  holder.countTime = first.duration;
  WeaponFrame::Bake(context, holder, KniveHolderLevelData{authoring.skillData});
}
