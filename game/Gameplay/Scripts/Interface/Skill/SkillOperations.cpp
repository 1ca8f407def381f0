/*
 * Turns a picked skill into a single run control call. The first six take no argument; the passive
 * ones pass a fixed amount, the same for each pick, since the level is not known here.
 */
#include "Gameplay/Scripts/Interface/Skill/SkillOperations.h"

#include "Gameplay/Scripts/Systems/RunControl.h"

void ApplySkill(RunControl& control, SkillType skillType) {
  // There is no default, so a new SkillType without a case of its own would be picked and change
  // nothing.
  switch (skillType) {
    case SkillType::KniveRotate: control.UpdateKinve(); break;
    case SkillType::TomatoBomb: control.UpdateTomato(); break;
    case SkillType::BananaBoomerang: control.UpdateBanana(); break;
    case SkillType::LeafKunai: control.UpdateLeaf(); break;
    case SkillType::ForceField: control.UpdateForce(); break;
    case SkillType::CornRocket: control.UpdateCorn(); break;
    case SkillType::Fertilizer: control.UpdateDamage(10.0f); break;
    case SkillType::Armor: control.UpdateArmor(10.0f); break;
    case SkillType::BraveHeart: control.UpdateHealthRegen(2.0f); break;
    case SkillType::TravelNote: control.UpdateExpGain(8.0f); break;
    case SkillType::Shoe: control.UpdateMovementSpeed(10.0f); break;
    case SkillType::Magnet: control.UpdateMagnet(50.0f); break;
    case SkillType::Heal: control.Heal(); break;
  }
}
