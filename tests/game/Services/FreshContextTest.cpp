// What the game keeps for the program's life comes back as a fresh program has it when a
// context goes, so a test (or a second game in one process) never starts where another left off.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Framework/CommonFeatures/SimplePool.h"
#include "Framework/Scripts/Audio/MusicManager.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "Framework/Scripts/Common/DesignPattern/SingletonClass.h"
#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "Framework/Scripts/Common/RemoteConfig.h"
#include "Framework/Scripts/Services/AdmobOpenApp.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/FirebaseService.h"
#include "Framework/Scripts/Utils/DateUtils.h"
#include "Gameplay/Scripts/Interface/Home/StartManager.h"
#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"
#include "ServicesFixture.h"

namespace servicestest {
namespace {

// A singleton type used by this test alone, so no service of the game can have created it
// beforehand.
class Kept final : public Singleton<Kept> {};

// The check goes through Instance(), which hands back an object either way, so freshness is read
// from the count: the change takes it from 0 to 1, and 0 afterwards means the old state is gone.
struct Tally {
  int count = 0;
};

// The clock a fresh program reads: the frame clock's own function, not a test's stand-in.
bool ReadsTheFrameClock(const std::function<std::chrono::system_clock::time_point()>& clock) {
  // std::function::target gives null unless the stored callable has exactly this function pointer
  // type. A lambda has a type of its own, so a clock replaced by one reads as not fresh, and the
  // comparison then rules out other plain functions.
  const auto* function = clock.target<std::chrono::system_clock::time_point (*)()>();
  return function != nullptr && *function == &core::Time::ClockNow;
}

// One static under test. After change has run, fresh must answer false; once the context has gone
// it must answer true.
struct Piece {
  std::string name;
  std::function<void()> change;
  std::function<bool()> fresh;
};

class FreshContextTest : public ServicesTest {};

TEST_F(FreshContextTest, EveryStaticOfTheGameIsFreshOnceItsContextGoes) {
  // Both objects are made before the inner context opens, and the pool check uses the prefab's
  // address again after that context has gone.
  scene::GameObject& holder = scene::GameObject::Create("Holder");
  const scene::GameObject& prefab = scene::GameObject::Create("Prefab");
  // A fixed date long gone by, which a running clock will not return by chance; the web clock is
  // fresh when it reads anything else.
  const LocalDateTime past = localdatetime::Make(2001, 2, 3, 4, 5, 6);
  // A new static of the game needs a row here. The change must leave a state that its check can
  // tell from the starting one: SetDeltaTime(0), for instance, has to produce an offset other than
  // zero, or the row fails as unchanged.
  const std::vector<Piece> pieces = {
      {"the gameplay flag", [] { DataManager::InGame = true; }, [] { return !DataManager::InGame; }},
      {"the no-ads event", [] { DataManager::HideBanner().Subscribe([] {}); },
       [] { return DataManager::HideBanner().Empty(); }},
      {"the volume events",
       [] {
         MusicManager::OnChangeMasterVolume().Subscribe([](float) {});
         MusicManager::OnChangeMusicVolume().Subscribe([](float) {});
         MusicManager::OnChangeSoundVolume().Subscribe([](float) {});
       },
       [] {
         // A subscriber left on any one of the three events is enough to fail this row.
         return MusicManager::OnChangeMasterVolume().Empty() && MusicManager::OnChangeMusicVolume().Empty() &&
                MusicManager::OnChangeSoundVolume().Empty();
       }},
      {"the last advertisement's close", [] { AdsManager::LastTimeShowed = AdsManager::Clock::now(); },
       [] { return AdsManager::LastTimeShowed == AdsManager::Clock::time_point::min(); }},
      {"the advertising clock", [] { AdsManager::localNow = [] { return AdsManager::Clock::time_point(); }; },
       [] { return ReadsTheFrameClock(AdsManager::localNow); }},
      {"the app-open clock", [] { AdmobOpenApp::utcNow = [] { return AdmobOpenApp::Clock::time_point(); }; },
       [] { return ReadsTheFrameClock(AdmobOpenApp::utcNow); }},
      {"the analytics start", [] { FirebaseService::InitCompleted = true; },
       [] { return !FirebaseService::InitCompleted; }},
      {"the server time offset", [] { DateUtils::SetDeltaTime(0); }, [] { return DateUtils::DELTA_TIME == 0; }},
      {"the web clock", [past] { GlobalTimeScript::SetCurrentDateTime(past); },
       [past] { return GlobalTimeScript::CurrentDateTime != past; }},
      {"the remote values", [] { RemoteConfig::RemoteConfigFirebaseInit(); }, [] { return !RemoteConfig::isInit(); }},
      {"the pools", [&prefab] { SimplePool::Preload(prefab, 2); },
       [&prefab] { return SimplePool::GetStackCount(&prefab) == 0; }},
      {"a kept singleton", [] { Kept::Instance(); }, [] { return !HeldInstance<Kept>(); }},
      {"a plain service", [] { ++SingletonClass<Tally>::Instance().count; },
       [] { return SingletonClass<Tally>::Instance().count == 0; }},
      {"the damage numbers", [&holder] { holder.AddComponent<DamageTextManager>(); },
       [] { return !DamageTextManager::instance; }},
      {"the home screen", [&holder] { holder.AddComponent<StartManager>(); }, [] { return !StartManager::Instance; }},
  };
  {
    // Lives until the closing brace of this block, and its end is what resets the statics. The
    // checks for freshness therefore have to stay outside the block.
    const core::Context context;
    StartAsATestContext();
    for (const Piece& piece : pieces) {
      piece.change();
      // Without this, a check that is true whatever happens would also pass the loop below and
      // prove nothing.
      EXPECT_FALSE(piece.fresh()) << piece.name << " did not change";
    }
  }
  // Fresh means the program's starting value, not the value from before the block: SetUp had
  // already put the fixture's own lambda into both advertising clocks, yet here they must read the
  // frame clock's function.
  for (const Piece& piece : pieces) EXPECT_TRUE(piece.fresh()) << piece.name;
}

}  // namespace
}  // namespace servicestest
