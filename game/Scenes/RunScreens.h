#pragma once
// The gameplay scene's interface: the HUD (clock, kills, coins, level and experience, skill
// icons, pause), the health bar over the player, the boss warning, the level-up choice and the
// pause, revive, lose and win panels, under the loading overlay; and the run manager that
// drives them.
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Datas/SkillDatas.h"
#include "engine/render/Camera.h"

// How far down a 540x960 screen the HUD's top band reaches, in logical pixels: the field shows
// below it.
inline constexpr float RUN_HUD_BAND_HEIGHT = 160.0f;

// Once per program: the templates the screens instantiate.
void RegisterRunScreenTemplates();
// `camera`: the one the screens' camera canvases are drawn through (none without a renderer).
void BuildRunScreens(std::vector<std::string> chapterScenes, std::shared_ptr<const SkillDatas> skills,
                     const render::Camera* camera = nullptr);
