#pragma once
// What the framework sets up before the first scene loads: every scene load reported to
// analytics, and the service objects, each on a persistent object of its own, in this order:
// consent, analytics start-up, the collapsible banner; then the system manager with its
// connectivity watchdog, and unused assets dropped when the device runs low on memory. Buying
// ads off hides the banner.
class ApplicationStart {
 public:
  // Hooks OnStartBeforeSceneLoad to run once, before the first scene.
  static void Register();
  static void OnStartBeforeSceneLoad();
  static void RegisterSceneEvent();
  static void RegisterServices();
  static void RegisterManagers();
  static void OnLowMemory();
};
