#pragma once
// A chapter's scene (the one that holds the game control) must also hold the knife holder: the
// knife ring is the starting weapon, and without it a run could never be won.
#include "engine/core/DataReader.h"

struct ChapterSceneCheck {
  // Throws core::DataError naming the scene file when a chapter scene lacks a "KniveHolder".
  static void RequireKniveHolder(const core::DataReader& document);
};
