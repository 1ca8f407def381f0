#include "Gameplay/Scripts/Components/Aspects/Boss2Aspect.h"

void Boss2Aspect::InitEntity() {
  if (_bossProperties->isInit) return;
  _bossProperties->isInit = true;
  LockRotation();
  // Only here: setting it on every step would keep the boss walking for ever.
  _bossProperties->countStandTime = FIRST_WALK_TIME;
}
