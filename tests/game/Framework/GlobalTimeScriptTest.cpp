// The web clock against a local server: what a good answer changes, what a bad one leaves alone,
// and the day count built on the clock.
#include "Framework/Scripts/Common/GlobalTimeScript.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "Framework/Scripts/Common/DataManager.h"
#include "FrameworkTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using localdatetime::Make;
using support::LocalHttpServer;

// The clock is expected to read 23:59:59 from this text: the fraction is dropped and the +07:00
// offset is not applied. Converted to UTC it would be 16:59:59. The date is a leap day.
constexpr const char* GOOD = R"({"abbreviation":"+07","datetime":"2024-02-29T23:59:59.123456+07:00"})";

class GlobalTimeScriptTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The current time is static and outlives a test, so it is put back to a known value before
    // each one.
    GlobalTimeScript::SetCurrentDateTime(BEFORE);
  }
  // A clock in the scene, asking `url`; plays until it has answered or given up.
  GlobalTimeScript& RunClock(const std::string& url) {
    // The address is stored before the clock is added, so the clock finds it when it starts
    // asking.
    settings::Shared().SetString(GlobalTimeScript::API_URL_KEY, url);
    GlobalTimeScript& clock = scene::GameObject::Create("Clock").AddComponent<GlobalTimeScript>();
    // Any of three signs ends the wait: the loaded flag, or either of two error texts in the log.
    // The log keeps older messages, so a test that runs several failing clocks must clear it
    // first, or the wait would end at once on the previous error.
    EXPECT_TRUE(FramesUntil([&] { return clock.IsTimeLoaded || log.Contains("Server time") ||
                                         log.Contains("Error Connect Server Time"); }));
    return clock;
  }
  static inline const LocalDateTime BEFORE = Make(2023, 6, 1, 8, 0, 0);
  core::LogCapture log;
};

TEST_F(GlobalTimeScriptTest, AGoodAnswerSetsTheClockAndCountsTheFirstDay) {
  LocalHttpServer server("/api/ip", LocalHttpServer::Answer(200, GOOD));
  const GlobalTimeScript& clock = RunClock(server.Url("/api/ip"));
  EXPECT_TRUE(clock.IsTimeLoaded);
  EXPECT_EQ(GlobalTimeScript::CurrentDateTime, Make(2024, 2, 29, 23, 59, 59));
  // Nothing was stored before, so this answer moves the count from its default of 1 to 2.
  EXPECT_EQ(DataManager::TotalDaysPlayed(), 2);
  EXPECT_EQ(DataManager::LastTimePlayed(), "2024-02-29 23:59:59");
  EXPECT_TRUE(log.Contains("Another day of play"));
}

TEST_F(GlobalTimeScriptTest, TheSettingGivesSchemeAndHostAndTheClockAsksTheFixedPath) {
  // The handler runs on the server's own threads while the test plays frames, so the list of paths
  // is locked on both sides.
  std::mutex asked;
  std::vector<std::string> paths;
  // Matches every path, so a request to a wrong one is recorded and answered with 404 and then
  // shows up in the comparison at the end.
  LocalHttpServer server(".*", [&](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(asked);
    paths.push_back(request.path);
    response.status = request.path == "/api/ip" ? 200 : 404;
    response.set_content(GOOD, "application/json");
  });
  const std::string host = server.Url("");
  for (const std::string& setting : {host, host + "/", host + "/api/ip"}) {
    SCOPED_TRACE(setting);
    // Set back in each round, so the time checked below cannot be left from the round before.
    GlobalTimeScript::SetCurrentDateTime(BEFORE);
    GlobalTimeScript& clock = RunClock(setting);
    EXPECT_TRUE(clock.IsTimeLoaded);
    EXPECT_EQ(GlobalTimeScript::CurrentDateTime, Make(2024, 2, 29, 23, 59, 59));
    // Removes the clock and plays a frame to finish the removal, so the next round has a single
    // clock in the scene.
    scene::Destroy(clock.GetGameObject());
    Frames(1);
  }
  const std::lock_guard lock(asked);
  // Three settings must give exactly three requests, all to the same path: a missing path, a lone
  // slash and a full path make no difference.
  EXPECT_EQ(paths, std::vector<std::string>(3, "/api/ip"));
}

TEST_F(GlobalTimeScriptTest, BadAnswersAndNoServerLeaveTheClockAndTheStoredDateAlone) {
  // The slow case has a good body and fails on time alone. FramesUntil gives up after 8 seconds,
  // so the clock's timeout has to stay below that for its error to be seen.
  const struct {
    const char* name;
    int status;
    std::string body;
    std::chrono::milliseconds delay;
  } cases[] = {
      {"not 200", 503, GOOD, 0ms},
      {"not JSON", 200, "<html>busy</html>", 0ms},
      {"no datetime", 200, R"({"time":"12:00:00"})", 0ms},
      {"datetime not a date", 200, R"({"datetime":"soon"})", 0ms},
      {"impossible date", 200, R"({"datetime":"2024-02-30T10:00:00"})", 0ms},
      {"outside the sane years", 200, R"({"datetime":"1901-01-01T10:00:00"})", 0ms},
      {"slower than the timeout", 200, GOOD, GlobalTimeScript::TIMEOUT + 1500ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored date is the day before BEFORE, so if a bad answer ran the day count by mistake,
    // the count would become 2 and the date would be rewritten.
    DataManager::SetLastTimePlayed("2023-05-31 10:00:00");
    LocalHttpServer server("/api/ip", LocalHttpServer::Answer(c.status, c.body, c.delay));
    log.Clear();
    const GlobalTimeScript& clock = RunClock(server.Url("/api/ip"));
    EXPECT_FALSE(clock.IsTimeLoaded);
    EXPECT_EQ(GlobalTimeScript::CurrentDateTime, BEFORE);
    EXPECT_EQ(DataManager::LastTimePlayed(), "2023-05-31 10:00:00");
    EXPECT_EQ(DataManager::TotalDaysPlayed(), 1);
    scene::Destroy(const_cast<GlobalTimeScript&>(clock).GetGameObject());
    Frames(1);
  }
}

TEST_F(GlobalTimeScriptTest, NoServerAndPlainHttpElsewhereAreNetworkErrors) {
  for (const char* url : {"http://127.0.0.1:9/api/ip", "http://example.invalid/api/ip"}) {
    SCOPED_TRACE(url);
    log.Clear();
    GlobalTimeScript& clock = RunClock(url);
    // RunClock also stops on the "Server time" text, so this makes sure that the failure was
    // reported as a connection error and not as a bad answer.
    EXPECT_TRUE(log.Contains("Error Connect Server Time: "));
    EXPECT_EQ(GlobalTimeScript::CurrentDateTime, BEFORE);
    EXPECT_EQ(DataManager::TotalDaysPlayed(), 1);
    scene::Destroy(clock.GetGameObject());
    Frames(1);
  }
}

TEST_F(GlobalTimeScriptTest, TheServiceTextParsesToItsWallClockTime) {
  // The text must start with the date and hold a time as well. A fraction, an offset or a Z after
  // the seconds is ignored.
  const struct {
    const char* text;
    std::optional<LocalDateTime> parsed;
  } cases[] = {
      {"2024-02-29T23:59:59.123456+07:00", Make(2024, 2, 29, 23, 59, 59)},
      {"2025-03-07T09:05:00Z", Make(2025, 3, 7, 9, 5, 0)},
      {"x2024-02-29T23:59:59", std::nullopt},
      {"2024-02-29", std::nullopt},
      {"2024-13-01T00:00:00", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GlobalTimeScript::ParseDateTime(c.text), c.parsed);
  }
}

TEST_F(GlobalTimeScriptTest, ADayIsCountedOnlyWhenTheCalendarDateMovesOn) {
  // The count starts at 1, so 2 means a day was added. Dates are compared, not hours: 23:00 to
  // 00:30 is a new day after 90 minutes. From 5 March to 5 April adds one, not 31, even though the
  // day number is the same. An earlier clock or an unreadable stored date adds nothing.
  const struct {
    const char* name;
    const char* stored;
    LocalDateTime now;
    int days;
  } cases[] = {
      {"never played", "", Make(2025, 3, 5, 12), 2},
      {"same day, later hour", "2025-03-05 08:00:00", Make(2025, 3, 5, 23, 59, 59), 1},
      {"31st to the 1st", "2025-01-31 23:00:00", Make(2025, 2, 1, 0, 30), 2},
      {"5 March to 5 April", "2025-03-05 10:00:00", Make(2025, 4, 5, 10), 2},
      {"clock behind the stored date", "2025-03-06 10:00:00", Make(2025, 3, 5, 10), 1},
      {"unreadable stored date", "3/5/2025 10:00:00 AM", Make(2025, 3, 5, 10), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings::OpenShared({});
    // An empty entry stores nothing, so the key stays missing as on a first launch.
    if (*c.stored) DataManager::SetLastTimePlayed(c.stored);
    GlobalTimeScript::SetCurrentDateTime(c.now);
    GlobalTimeScript::CheckTotalDaysPlayed();
    EXPECT_EQ(DataManager::TotalDaysPlayed(), c.days);
    // Whatever it found, the stored date reads back afterwards.
    EXPECT_TRUE(localdatetime::FromText(DataManager::LastTimePlayed()).has_value());
  }
}

TEST_F(GlobalTimeScriptTest, TheCurrentTimeRunsOnFromWhenTheClockWasSet) {
  // Lets time pass before the clock is set, so that counting from startup instead of from the
  // setting would give a wrong result.
  Frames(120);
  GlobalTimeScript::SetCurrentDateTime(BEFORE);
  const float setAt = core::Time::RealtimeSinceStartup();
  Frames(200);
  // Cut to whole seconds, as 3.3 counts as 3. The check below makes sure at least one has passed,
  // or an unmoving clock would pass too.
  const auto elapsed = static_cast<long long>(core::Time::RealtimeSinceStartup() - setAt);
  EXPECT_GT(elapsed, 0);
  EXPECT_EQ(GlobalTimeScript::GetCurrentDateTime(), BEFORE + std::chrono::seconds(elapsed));
}

}  // namespace
