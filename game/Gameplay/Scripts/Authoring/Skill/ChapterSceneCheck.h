#pragma once
// A chapter's scene (the one that holds the game control) must also hold the knife holder: the
// knife ring is the starting weapon, and without it a run could never be won. Its systems look
// for one player, so the scene holds exactly one, and active: caught here, the fault names the
// file instead of stopping a system at run time.
#include "engine/core/DataReader.h"

struct ChapterSceneCheck {
  // Throw core::DataError naming the scene file and field.
  static void RequireKniveHolder(const core::DataReader& document);
  static void RequireOneActivePlayer(const core::DataReader& document);
};
