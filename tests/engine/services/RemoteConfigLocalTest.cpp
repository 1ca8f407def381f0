// Remote values from a file or a local server, and every way a source can let us down.
#include "engine/services/RemoteConfigLocal.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "support/LocalHttpServer.h"

namespace {

using services::RemoteConfigLocal;
using services::TaskOutcome;
using namespace std::chrono_literals;

// Waits for a completion that runs on the service's worker thread.
class Outcome {
 public:
  // The callback holds this Outcome by address, so the Outcome must outlive the last call. Each
  // call overwrites the result and adds to the count, which lets a test tell one answer from two.
  services::IRemoteConfig::Completion Done() {
    return [this](TaskOutcome outcome) {
      std::lock_guard lock(_mutex);
      _outcome = outcome;
      ++_count;
      _changed.notify_all();
    };
  }
  // The predicate makes a completion that came before the wait return at once and ignores spurious
  // wake-ups. After the limit the result is still empty, which compares unequal to every
  // TaskOutcome, so a timeout fails the caller's check.
  std::optional<TaskOutcome> Wait(std::chrono::milliseconds limit = 3000ms) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, limit, [this] { return _outcome.has_value(); });
    return _outcome;
  }
  // Takes the lock because the worker may be adding to the count at the same time.
  int Count() {
    std::lock_guard lock(_mutex);
    return _count;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  std::optional<TaskOutcome> _outcome;
  int _count = 0;
};

// Waits for the fetch before it activates, since activation can only use what has already arrived.
// The default cache time of 0 asks the source again on each call. A failed ASSERT leaves this
// helper only, not the test that called it.
void FetchAndActivate(RemoteConfigLocal& config, std::chrono::seconds cache = 0s) {
  Outcome fetched;
  config.FetchAsync(cache, fetched.Done());
  ASSERT_EQ(fetched.Wait(), TaskOutcome::Completed);
  Outcome activated;
  config.ActivateAsync(activated.Done());
  ASSERT_EQ(activated.Wait(), TaskOutcome::Completed);
}

TEST(RemoteConfigLocalTest, ADocumentServedLocallyIsFetchedActivatedAndReadAsText) {
  support::LocalHttpServer server("/config",
                                  support::LocalHttpServer::Answer(200, R"({"isturnonads": false, "cappingtimeinter": 30,
                                      "name": "x", "nested": {"a": [1]}, "gone": null})"));
  RemoteConfigLocal config(server.Url("/config"));
  Outcome fetched;
  config.FetchAsync(0s, fetched.Done());
  ASSERT_EQ(fetched.Wait(), TaskOutcome::Completed);
  // The fetch has succeeded, yet the key still reads as empty text: new values stay apart until
  // they are activated.
  EXPECT_EQ(config.GetValue("cappingtimeinter").stringValue, "") << "fetched values wait for activation";
  FetchAndActivate(config);
  // The keys come back sorted and without "gone", whose value is null. Below, the number 30 reads
  // as "30" and the nested object as compact JSON without the spaces of the source.
  EXPECT_EQ(config.Keys(), (std::vector<std::string>{"cappingtimeinter", "isturnonads", "name", "nested"}));
  EXPECT_EQ(config.GetValue("cappingtimeinter").stringValue, "30");
  EXPECT_FALSE(config.GetValue("isturnonads").BooleanValue());
  EXPECT_EQ(config.GetValue("nested").stringValue, R"({"a":[1]})");
  EXPECT_EQ(config.Info().lastFetchStatus, services::FetchStatus::Success);
}

TEST(RemoteConfigLocalTest, ASourceThatLetsUsDownFailsTheFetchAndKeepsTheValuesInUse) {
  // Past the limit by 10 bytes even before the JSON around it is added. The document is otherwise
  // well formed, so its size alone is the reason to fail.
  const std::string big(RemoteConfigLocal::MAX_DOCUMENT_BYTES + 10, ' ');
  const struct {
    const char* name;
    int status;
    std::string body;
    std::chrono::milliseconds delay;
  } cases[] = {
      {"garbage", 200, "<html>not json</html>", 0ms},
      {"not an object", 200, "[1, 2]", 0ms},
      {"an error status", 500, R"({"isturnonads": false})", 0ms},
      {"too large", 200, "{\"k\": \"" + big + "\"}", 0ms},
      {"nested too deep", 200, std::string(40, '[') + std::string(40, ']'), 0ms},
      {"too slow", 200, R"({"isturnonads": false})", 1500ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    support::LocalHttpServer good("/config", support::LocalHttpServer::Answer(200, R"({"isturnonads": true})"));
    support::LocalHttpServer bad("/config", support::LocalHttpServer::Answer(c.status, c.body, c.delay));
    RemoteConfigLocal config(good.Url("/config"));
    FetchAndActivate(config);
    // The limit of 500 ms is what fails the slow case, whose answer takes 1500 ms. The other cases
    // answer without delay and fail on their status or content.
    RemoteConfigLocal failing(bad.Url("/config"), 500ms);
    Outcome fetched;
    failing.FetchAsync(0s, fetched.Done());
    EXPECT_EQ(fetched.Wait(), TaskOutcome::Faulted);
    EXPECT_EQ(failing.Info().lastFetchStatus, services::FetchStatus::Failure);
    EXPECT_EQ(failing.Info().lastFetchFailureReason, services::FetchFailureReason::Error);
    EXPECT_TRUE(failing.Keys().empty());
    EXPECT_TRUE(config.GetValue("isturnonads").BooleanValue());
  }
}

TEST(RemoteConfigLocalTest, AServerThatIsDownOrAMissingFileFailsTheFetch) {
  std::string url;
  {
    // Lives only long enough to give out a URL; after the block nothing answers there, so the
    // connection itself fails.
    support::LocalHttpServer gone("/config", support::LocalHttpServer::Answer(200, "{}"));
    url = gone.Url("/config");
  }
  for (const std::string& source : {url, std::string("/nonexistent/remote.json"), std::string("")}) {
    SCOPED_TRACE(source);
    RemoteConfigLocal config(source, 500ms);
    Outcome fetched;
    config.FetchAsync(0s, fetched.Done());
    EXPECT_EQ(fetched.Wait(), TaskOutcome::Faulted);
  }
}

TEST(RemoteConfigLocalTest, ASourceThatCouldHangOrBeChangedOnTheWayIsRefusedAtOnce) {
  const std::string fifo = ::testing::TempDir() + "remote_fifo.json";
  // Clears what an earlier run may have left, since mkfifo fails when the path already exists.
  std::filesystem::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string source;
    const char* error;
  } cases[] = {
      {"a pipe, which no one writes", fifo, "not a regular file"},
      {"a folder", ::testing::TempDir(), "not a regular file"},
      {"plain http elsewhere", "http://192.0.2.1/config", "https"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With a limit of 600 s, a source that was opened and waited for would hold the test for ten
    // minutes. Getting the error straight away shows that the source is turned down before any
    // waiting. Plain http is accepted from the local servers of the other tests but not from
    // another host.
    EXPECT_NE(RemoteConfigLocal::Read(c.source, 600s).error.find(c.error), std::string::npos)
        << RemoteConfigLocal::Read(c.source, 600s).error;
    RemoteConfigLocal config(c.source, 600s);
    Outcome fetched;
    config.FetchAsync(0s, fetched.Done());
    EXPECT_EQ(fetched.Wait(), TaskOutcome::Faulted);
  }
}

TEST(RemoteConfigLocalTest, DroppingTheServiceCancelsAFetchInFlight) {
  // Both are shared with the server's thread, hence atomic. They are declared before the server,
  // so they outlive the handler that refers to them.
  std::atomic<bool> release{false};
  std::atomic<int> asked{0};
  support::LocalHttpServer held("/config", [&](const httplib::Request&, httplib::Response& response) {
    ++asked;
    while (!release) std::this_thread::sleep_for(5ms);
    response.set_content("{}", "application/json");
  });
  // Declared outside the block because dropping the service calls the completion, and the Outcome
  // must still exist then.
  Outcome fetched;
  {
    // The long limit rules out a timeout as the cause of the fault: only the destructor can end
    // this fetch.
    RemoteConfigLocal config(held.Url("/config"), 600s);
    config.FetchAsync(0s, fetched.Done());
    while (asked == 0) std::this_thread::sleep_for(1ms);
  }  // returns once the worker has ended, long before the server would answer
  // A wait of 0 ms only looks at the result, so the completion must have run before the destructor
  // returned.
  EXPECT_EQ(fetched.Wait(0ms), TaskOutcome::Faulted);
  // Lets the handler leave its loop, which would otherwise go on for ever.
  release = true;
}

TEST(RemoteConfigLocalTest, AFetchWithinTheCacheTimeIsAnsweredFromTheCache) {
  const std::string file = ::testing::TempDir() + "remote_cache.json";
  std::ofstream(file) << R"({"cappingtimeinter": "20"})";
  RemoteConfigLocal config(file);
  // Nothing is cached yet, so even with a cache time of six hours this reads the file and gets 20.
  // The next call falls within the six hours and keeps 20 although the file now says 40. Only the
  // call with 0 s reads the file again.
  FetchAndActivate(config, 6h);
  std::ofstream(file) << R"({"cappingtimeinter": "40"})";
  FetchAndActivate(config, 6h);
  EXPECT_EQ(config.GetValue("cappingtimeinter").stringValue, "20");
  FetchAndActivate(config, 0s);
  EXPECT_EQ(config.GetValue("cappingtimeinter").stringValue, "40");
}

TEST(RemoteConfigLocalTest, ToldToAnswerTwiceOrNeverItDoes) {
  const std::string file = ::testing::TempDir() + "remote_answers.json";
  std::ofstream(file) << "{}";
  for (int answers : {0, 2}) {
    RemoteConfigLocal config(file);
    config.fetchAnswers = answers;
    Outcome fetched;
    config.FetchAsync(0s, fetched.Done());
    // With no answer to come, this has to run into its limit, so the limit is kept short. With
    // two, it returns at the first.
    fetched.Wait(answers == 0 ? 300ms : 3000ms);
    // Leaves time for the second answer, and for any surplus one, before the count is read.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(fetched.Count(), answers);
  }
}

}  // namespace
