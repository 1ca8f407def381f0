// The program's end: whatever its requests are waiting for, the game ends cleanly soon after its
// last frame, after a frame limit and after a polite kill alike.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings/Settings.h"
#include "support/DisplayProcess.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "e2e_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string ReadText(const std::string& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A server that holds every request until it goes: the game's requests are in flight as it ends.
class HeldServer {
 public:
  HeldServer()
      : _server("/held", [this](const httplib::Request&, httplib::Response& response) {
          while (!_release) std::this_thread::sleep_for(5ms);
          response.status = 503;
        }) {}
  ~HeldServer() { _release = true; }
  std::string Url() const { return _server.Url("/held"); }

 private:
  std::atomic<bool> _release{false};
  support::LocalHttpServer _server;
};

// A player who has agreed to the consent and played today, with the addresses the game asks.
std::string ConsentedProfile(const std::string& name, const std::string& address) {
  const std::string prefs = TempPath(name);
  std::filesystem::remove_all(prefs);
  if (!address.empty()) {
    settings::Settings stored(prefs);
    for (const char* key : {"WEB_CLOCK_URL", "CONNECTIVITY_CHECK_URL", "REMOTE_CONFIG_SOURCE"}) {
      stored.SetString(key, address);
    }
  }
  const std::string script = TempPath("agree.input");
  std::ofstream(script) << "10 press AgreeButton\n";
  EXPECT_EQ(support::RunProcess({HH_GAME_EXE, "--headless", "--frames", "60", "--pref-dir", prefs, "--script", script},
                                {}, TempPath("first.txt")),
            0)
      << ReadText(TempPath("first.txt"));
  return prefs;
}

TEST(ProgramEndTest, ShortStartsOnAConsentedProfileEndCleanlyWhateverTheRequestsAreWaitingFor) {
  constexpr int STARTS = 12;
  HeldServer held;
  const struct {
    const char* name;
    std::string address;
  } cases[] = {{"the shipped addresses", ""}, {"servers that never answer", held.Url()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prefs = ConsentedProfile("prefs", c.address);
    int unclean = 0;
    std::string firstUnclean;
    for (int start = 0; start < STARTS; ++start) {
      // Two frames end while the clock's request starts; ninety while the remote values' is out.
      const std::string frames = start % 2 == 0 ? "2" : "90";
      const std::string log = TempPath("start.txt");
      if (support::RunProcess({HH_GAME_EXE, "--headless", "--frames", frames, "--pref-dir", prefs}, {}, log) != 0) {
        if (unclean++ == 0) firstUnclean = ReadText(log);
      }
    }
    EXPECT_EQ(unclean, 0) << "of " << STARTS << " starts; the first:\n" << firstUnclean;
  }
}

TEST(ProgramEndTest, APoliteKillEndsTheGameCleanlyWhileItsRequestsAreOut) {
  HeldServer held;
  const std::string prefs = ConsentedProfile("prefs", held.Url());
  const std::string log = TempPath("run.txt");
  const pid_t game = support::StartProcess({HH_GAME_EXE, "--headless", "--pref-dir", prefs}, {}, log);
  ASSERT_GT(game, 0);
  // Once the remote values are asked for, every request the game makes is out.
  while (ReadText(log).find("Fetching data...") == std::string::npos) std::this_thread::sleep_for(10ms);
  kill(game, SIGTERM);
  EXPECT_EQ(support::WaitForExit(game), 0) << ReadText(log);
  const settings::Settings after(prefs);
  EXPECT_EQ(after.GetInt("GDPR_IRONSOURCE", 0), 1) << "what was stored stays";
}

TEST(ProgramEndTest, APipeInPlaceOfAFileTheGameReadsOrAppendsToHoldsNothingUp) {
  for (const char* file : {"analytics.jsonl", "attribution.jsonl", "remote.json"}) {
    SCOPED_TRACE(file);
    const std::string prefs = ConsentedProfile("prefs", "");
    const std::string pipe = prefs + "/" + file;
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    settings::Settings(prefs).SetString("REMOTE_CONFIG_SOURCE", prefs + "/remote.json");
    const std::string log = TempPath("run.txt");
    // Far enough for analytics, attribution and the remote values to have been written and read.
    EXPECT_EQ(support::RunProcess({HH_GAME_EXE, "--headless", "--frames", "300", "--pref-dir", prefs}, {}, log), 0)
        << ReadText(log);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  }
}

}  // namespace
