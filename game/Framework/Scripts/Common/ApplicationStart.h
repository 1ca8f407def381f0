#pragma once
// What the framework sets up before the first scene loads: every scene load reported to
// analytics, and the service objects, each on a persistent object of its own, in this order:
// consent, analytics start-up, the collapsible banner. Buying ads off hides the banner.
class ApplicationStart {
 public:
  // Hooks OnStartBeforeSceneLoad to run once, before the first scene.
  static void Register();
  static void OnStartBeforeSceneLoad();
  static void RegisterSceneEvent();
  static void RegisterServices();
};
