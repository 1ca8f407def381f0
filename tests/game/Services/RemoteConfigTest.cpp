// Remote values as the advertisement manager reads them: defaults until the run's fetch has
// been activated, then the delivered values, typed.
#include "Framework/Scripts/Common/RemoteConfig.h"

#include "ServicesFixture.h"
#include "support/LocalHttpServer.h"

namespace servicestest {
namespace {

class RemoteConfigTest : public ServicesTest {};

struct Pair {
  int a = 0;
  static Pair FromJson(const core::DataReader& data) { return {data.Int("a")}; }
};

TEST_F(RemoteConfigTest, BeforeTheFirstActivationEveryKeyReadsItsDefault) {
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("isturnonads", true));
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("isturnonintertisial", true));
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
}

TEST_F(RemoteConfigTest, DeliveredValuesAreReadByTypeAndUnreadableOnesAsTheDefault) {
  DeliverRemote(R"({"int": "30", "spaced": " 42 ", "word": "soon", "fraction": "2.5", "huge": "99999999999",
                    "float": "0.25", "bool": "true", "numeric": 1, "json": "{\"a\": 4}", "badjson": "{\"a\":",
                    "empty": ""})");
  const struct {
    const char* key;
    int asInt;
    float asFloat;
  } numbers[] = {
      {"int", 30, 30.0f},       {"spaced", 42, 42.0f},    {"word", -1, -1.0f},  {"fraction", -1, 2.5f},
      {"huge", -1, 1e11f},      {"float", -1, 0.25f},     {"missing", -1, -1.0f},
  };
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.key);
    EXPECT_EQ(RemoteConfig::GetIntConfig(n.key, -1), n.asInt);
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloatConfig(n.key, -1.0f), n.asFloat);
  }
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("bool", false));
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("numeric", false));
  EXPECT_FALSE(RemoteConfig::GetBoolConfig("word", true)) << "a delivered key is read, not defaulted";
  EXPECT_EQ(RemoteConfig::GetStringConfig("word", "x"), "soon");
  EXPECT_EQ(RemoteConfig::GetStringConfig("missing", "x"), "x");

  Pair pair;
  EXPECT_TRUE(RemoteConfig::GetJsonConfig("json", pair));
  EXPECT_EQ(pair.a, 4);
  logs.Clear();
  EXPECT_FALSE(RemoteConfig::GetJsonConfig("empty", pair));
  EXPECT_FALSE(logs.Contains("GetJsonConfig")) << "an empty value is no error";
  EXPECT_FALSE(RemoteConfig::GetJsonConfig("badjson", pair));
  EXPECT_EQ(pair.a, 0);
  EXPECT_TRUE(logs.Contains(", key badjson, exception: "));
}

TEST_F(RemoteConfigTest, AServerThatIsDownOrAnswersGarbageLeavesTheDefaults) {
  for (int status : {0, 200, 503}) {
    SCOPED_TRACE(status);
    TearDown();
    SetUp();
    std::optional<support::LocalHttpServer> server;
    std::string url = "http://127.0.0.1:9/config";
    if (status != 0) {
      server.emplace("/config", support::LocalHttpServer::Answer(status, "{{{{ not json"));
      url = server->Url("/config");
    }
    UseRemoteSource(url);
    FetchRemote();
    EXPECT_TRUE(logs.Contains("Fetch encountered an error."));
    EXPECT_TRUE(logs.Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
  }
}

TEST_F(RemoteConfigTest, AServiceThatIsSlowAnswersTwiceOrNeverIsHandledOnce) {
  const struct {
    const char* name;
    int answers;
    std::chrono::milliseconds delay;
    int cap;
  } cases[] = {
      {"slow", 1, std::chrono::milliseconds(300), 30},
      {"twice", 2, std::chrono::milliseconds(0), 30},
      {"never", 0, std::chrono::milliseconds(0), 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    support::LocalHttpServer server("/config", support::LocalHttpServer::Answer(200, R"({"cappingtimeinter": 30})", c.delay));
    UseRemoteSource(server.Url("/config"));
    remoteConfig->fetchAnswers = c.answers;
    const std::shared_future<void> fetch = RemoteConfig::FetchData();
    WaitForMainThreadWork([this] { return logs.Contains("Remote data loaded and ready"); });
    Frames(5);
    EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), c.cap);
    EXPECT_EQ(fetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready, c.answers > 0);
    EXPECT_FALSE(logs.Contains("Main-thread task failed"));
  }
}

TEST_F(RemoteConfigTest, ALaterActivationReplacesTheKeysWhole) {
  DeliverRemote(R"({"cappingtimeinter": 30, "isturnonads": "false"})");
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 30);
  logs.Clear();
  DeliverRemote(R"({"cappingtimeinter": 45})");
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 45);
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("isturnonads", true)) << "a key that did not come again reads its default";
}

}  // namespace
}  // namespace servicestest
