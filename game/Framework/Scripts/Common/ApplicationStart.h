#pragma once
// What the framework sets up before the first scene loads: every scene load reported to
// analytics, and the service objects, each on a persistent object of its own, in this order:
// consent, analytics start-up, the collapsible banner, attribution; then the system manager
// with its connectivity watchdog, and unused assets dropped when the device runs low on memory.
// Buying ads off hides the banner.
#include <string_view>
#include <type_traits>

#include "Framework/Scripts/Common/DesignPattern/IService.h"
#include "Framework/Scripts/Common/DesignPattern/SingletonClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"

class ApplicationStart {
 public:
  // Hooks OnStartBeforeSceneLoad to run once, before the first scene.
  static void Register();
  static void OnStartBeforeSceneLoad();
  static void RegisterSceneEvent();
  static void RegisterServices();
  // The attribution service's start-up object, asking for conversion data.
  static void RegisterAppFlyer();
  static void RegisterManagers();
  static void OnLowMemory();

  // A new copy of the template at `path`, or null (logged) when it or its T is missing.
  template <class T>
  static T* RegisterPrefabService(std::string_view path) {
    const scene::Ref<T> original = scene::Resources::Load<T>(path);
    return original ? &scene::Instantiate(*original) : nullptr;
  }

  // The one instance of a plain service, started.
  template <class T>
  static T& RegisterService() {
    static_assert(std::is_base_of_v<IService, T>);
    T& service = SingletonClass<T>::Instance();
    service.Init();
    return service;
  }
};
