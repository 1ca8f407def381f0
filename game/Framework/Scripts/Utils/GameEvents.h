#pragma once
// The framework's holder of game-wide events; none is declared yet, so a feature that needs one
// adds it here.
class GameEvents {
 public:
  GameEvents() = default;
};
