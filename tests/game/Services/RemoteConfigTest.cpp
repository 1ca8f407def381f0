// Remote values as the advertisement manager reads them: defaults until the run's fetch has
// been activated, then the delivered values, typed.
#include "Framework/Scripts/Common/RemoteConfig.h"

#include "ServicesFixture.h"
#include "support/LocalHttpServer.h"

namespace servicestest {
namespace {

class RemoteConfigTest : public ServicesTest {};

// The target for the JSON getters. Its field starts at 0, so a target that has been reset can be
// told from one that was left alone.
struct Pair {
  int a = 0;
  static Pair FromJson(const core::DataReader& data) { return {data.Int("a")}; }
};

TEST_F(RemoteConfigTest, BeforeTheFirstActivationEveryKeyReadsItsDefault) {
  // Asking with true as the default tells a default apart from a plain false.
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("isturnonads", true));
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("isturnonintertisial", true));
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
}

TEST_F(RemoteConfigTest, DeliveredValuesAreReadByTypeAndUnreadableOnesAsTheDefault) {
  // The two JSON entries are text that itself contains JSON, hence the escaped quotes, and the
  // second is cut off in the middle. The entry named numeric is a bare number, not a string.
  DeliverRemote(R"({"int": "30", "spaced": " 42 ", "word": "soon", "fraction": "2.5", "huge": "99999999999",
                    "float": "0.25", "bool": "true", "numeric": 1, "json": "{\"a\": 4}", "badjson": "{\"a\":",
                    "empty": ""})");
  // The default asked for is -1, so -1 marks a value that could not be read. Blanks around 42 are
  // accepted. 2.5 is not cut down to 2 but refused as an integer, and 99999999999 is too large for
  // one, though both can be read as floats.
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
  // From here on the log holds just what the next reads write, which is how the silent empty value
  // is told from the broken one.
  logs.Clear();
  EXPECT_FALSE(RemoteConfig::GetJsonConfig("empty", pair));
  EXPECT_FALSE(logs.Contains("GetJsonConfig")) << "an empty value is no error";
  EXPECT_FALSE(RemoteConfig::GetJsonConfig("badjson", pair));
  // The field held 4 from the successful read, so a failed read does not keep the earlier content.
  EXPECT_EQ(pair.a, 0);
  EXPECT_TRUE(logs.Contains("GetJsonConfig servicestest::(anonymous namespace)::Pair , key badjson, exception: "))
      << "the type by its plain name";
}

TEST_F(RemoteConfigTest, TheSecondSourceHoldsNothingSoItsGettersAnswerTheirDefaults) {
  DeliverRemote(R"({"word": "1", "json": "{\"a\": 4}"})");
  EXPECT_TRUE(RemoteConfig::playfabConfig().empty());
  EXPECT_EQ(RemoteConfig::PlayfabStringConfig("word", "x"), "x") << "the first source's keys are not its own";
  EXPECT_EQ(RemoteConfig::PlayfabIntConfig("word", 7), 7);
  EXPECT_EQ(RemoteConfig::PlayfabFloatConfig("word", 2.5f), 2.5f);
  EXPECT_TRUE(RemoteConfig::PlayfabBoolConfig("word", true));
  // Asked with both defaults, true above and false here, to show that the answer follows the
  // default and is not a constant.
  EXPECT_FALSE(RemoteConfig::PlayfabBoolConfig("word", false));
  // Starts at 9 so that the 0 checked below has to come from the call.
  Pair pair{9};
  EXPECT_FALSE(RemoteConfig::PlayfabJsonConfig("json", pair));
  EXPECT_EQ(pair.a, 0);
  // Put back to 9, or the next check would pass on the zero left by the call before.
  pair.a = 9;
  EXPECT_FALSE(RemoteConfig::GetPelmorJsonConfig("json", pair));
  EXPECT_EQ(pair.a, 0);
  EXPECT_FALSE(logs.Contains("GetJsonConfig")) << "nothing to read is no error";
}

TEST_F(RemoteConfigTest, TheInitMarksAreSetOnceAndTheTestDefaultsReadOnceActivated) {
  EXPECT_FALSE(RemoteConfig::isInit());
  EXPECT_FALSE(RemoteConfig::InitSuccess());
  RemoteConfig::RemoteConfigFirebaseInit();
  EXPECT_TRUE(RemoteConfig::isInit());
  EXPECT_TRUE(RemoteConfig::InitSuccess());
  EXPECT_TRUE(logs.Contains("RemoteConfig configured and ready!"));
  logs.Clear();
  // A repeated call is allowed and changes nothing that shows: the ready line is not written
  // again.
  RemoteConfig::RemoteConfigFirebaseInit();
  EXPECT_FALSE(logs.Contains("RemoteConfig configured and ready!")) << "only the first call";

  const std::string file = TempFile("remote.json");
  // An empty object delivers no keys, so the values read after the fetch can come only from the
  // registered defaults.
  std::ofstream(file) << "{}";
  UseRemoteSource(file);
  RemoteConfig::InitRemoteConfigDefaultData();
  // The defaults reach the service some frames later, so the test waits until one of them can be
  // seen there. Reading straight away would not show whether the getters hold back a default that
  // is already present.
  WaitForMainThreadWork([this] { return !remoteConfig->GetValue("config_test_bool").stringValue.empty(); });
  EXPECT_EQ(RemoteConfig::GetStringConfig("config_test_string", "x"), "x") << "defaults are read once activated";
  FetchRemote();
  EXPECT_EQ(RemoteConfig::GetStringConfig("config_test_string", "x"), "default local string");
  EXPECT_EQ(RemoteConfig::GetIntConfig("config_test_int", 0), 1);
  EXPECT_EQ(RemoteConfig::GetFloatConfig("config_test_float", 0.0f), 1.0f);
  // Asked with true, so the false must be the registered default and not the caller's.
  EXPECT_FALSE(RemoteConfig::GetBoolConfig("config_test_bool", true));
}

TEST_F(RemoteConfigTest, AServerThatIsDownOrAnswersGarbageLeavesTheDefaults) {
  // 0 stands for no server at all. The other two do answer, with a body that is not JSON, so even
  // a 200 has to end as a failed fetch.
  for (int status : {0, 200, 503}) {
    SCOPED_TRACE(status);
    // Also clears the log. FetchRemote waits for a line there, and the failure line of the case
    // before would end the next wait at once.
    StartAgain();
    // Declared outside the branch so that the server keeps running until the fetch is over.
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
  // The served value is 30 and the caller's default is 15, so the last column tells whether the
  // delivery arrived.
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
    StartAgain();
    support::LocalHttpServer server("/config", support::LocalHttpServer::Answer(200, R"({"cappingtimeinter": 30})", c.delay));
    UseRemoteSource(server.Url("/config"));
    remoteConfig->fetchAnswers = c.answers;
    // Called directly and not through FetchRemote, because the future it returns is checked below.
    const std::shared_future<void> fetch = RemoteConfig::FetchData();
    // In the case that never answers, this gives up after 400 rounds, about two seconds, and does
    // not fail by itself.
    WaitForMainThreadWork([this] { return logs.Contains("Remote data loaded and ready"); });
    // Gives a second answer time to arrive, so that any trouble it causes is in the log before the
    // last check.
    Frames(5);
    EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), c.cap);
    // A wait of zero reads the future's state without blocking. It must be ready whenever the
    // service has answered, and still pending when it never does.
    EXPECT_EQ(fetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready, c.answers > 0);
    EXPECT_FALSE(logs.Contains("Main-thread task failed"));
  }
}

TEST_F(RemoteConfigTest, ALaterActivationReplacesTheKeysWhole) {
  DeliverRemote(R"({"cappingtimeinter": 30, "isturnonads": "false"})");
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 30);
  // Needed for the second delivery: its wait ends at the line saying the data is loaded, and the
  // first delivery's line would end it before the 45 had arrived.
  logs.Clear();
  DeliverRemote(R"({"cappingtimeinter": 45})");
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 45);
  // The first delivery had set this key to "false". Reading true shows that the old set was
  // replaced and not merged with the new one.
  EXPECT_TRUE(RemoteConfig::GetBoolConfig("isturnonads", true)) << "a key that did not come again reads its default";
}

}  // namespace
}  // namespace servicestest
