#pragma once
// Progress of an asynchronous scene load. The loader sets progress and isDone; the caller may
// hold activation back: progress then stops at 0.9 until allowSceneActivation is set.
namespace scene {

struct AsyncOperation {
  static constexpr float LOADED_PROGRESS = 0.9f;

  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

}  // namespace scene
