#pragma once
// The input timeline's "FRAME pick NAME": the level-up choice's pick of NAME (a skill name:
// KniveRotate, TomatoBomb, BananaBoomerang, LeafKunai, ForceField, CornRocket, Fertilizer, Armor,
// BraveHeart, TravelNote, Shoe, Magnet, Heal) with the choice's own argument, made between frames
// so that headless runs, tests and benchmarks can level weapons. A pick at a frame without a run
// is logged and skipped.
void RegisterScriptedPicks();
