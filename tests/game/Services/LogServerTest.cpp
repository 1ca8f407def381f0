// The analytics log servers: held until the service is ready, then sent in order.
#include "Framework/Scripts/Common/FirebaseLogServer.h"

#include "Framework/Scripts/Common/UserLogServer.h"
#include "ServicesFixture.h"

namespace servicestest {
namespace {

class LogServerTest : public ServicesTest {};

TEST_F(LogServerTest, CallsWaitForReadinessAndThenReachTheServiceInTheOrderTheyWereMade) {
  // The server shared by the whole game, unlike the next two tests, which build one of their own.
  IUserLog& server = UserLogServer::LogServer();
  server.LogEvent("first");
  server.LogEvent("second", "level", 3);
  server.SetUserProperty("days_playing", "1");
  // Five calls are made in this test but four lines are expected, because a scene leaves none in
  // the analytics output.
  server.LogScene("Home");
  // Shows that passing frames alone do not send the queue.
  Frames(3);
  EXPECT_TRUE(analytics->Lines().empty());
  server.InitComplete(true);
  // Made once the service is ready, and expected last, so the queue must be sent out before it.
  // Its "1" stays a quoted string, while the 3 given above as an integer stays a number.
  server.LogEvent("after", "a", "1", "b", "2");
  EXPECT_EQ(analytics->Lines(), (std::vector<std::string>{
                                    R"({"event":"first","parameters":{}})",
                                    R"({"event":"second","parameters":{"level":3}})",
                                    R"({"userProperty":"days_playing","value":"1"})",
                                    R"({"event":"after","parameters":{"a":"1","b":"2"}})",
                                }));
}

TEST_F(LogServerTest, AFailedStartUpKeepsEverythingQueued) {
  FirebaseLogServer server;
  server.LogEvent("one");
  // A failed start neither sends nor discards. The event before it and the one after it both stay,
  // which gives the 2 below.
  server.InitComplete(false);
  server.LogEvent("two");
  Frames(3);
  EXPECT_TRUE(analytics->Lines().empty());
  EXPECT_EQ(server.Queued(), 2u);
}

TEST_F(LogServerTest, TheQueueKeepsTheNewestThousandAndSaysSoOnce) {
  FirebaseLogServer server;
  // With room for 1000, the 1005 events push out the five oldest, 0 to 4. The first line sent
  // therefore carries 5 and the last 1004.
  for (int i = 0; i < 1005; ++i) server.LogEvent("e", "i", i);
  EXPECT_EQ(server.Queued(), FirebaseLogServer::MAX_QUEUED);
  server.InitComplete(true);
  ASSERT_EQ(analytics->Lines().size(), 1000u);
  EXPECT_EQ(analytics->Lines().front(), R"({"event":"e","parameters":{"i":5}})");
  EXPECT_EQ(analytics->Lines().back(), R"({"event":"e","parameters":{"i":1004}})");
  int warnings = 0;
  // Five events were dropped, but the warning may be written just once.
  for (const auto& entry : logs.Entries()) warnings += entry.text.find("oldest are dropped") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(LogServerTest, ParametersKeepTheirTypesAndTheDebugServerOnlyWritesTheLog) {
  // The integer is given as 64 bits wide on purpose, so that it is held as the Long kind.
  const std::vector<LogParameter> parameters = {{"s", "text"}, {"l", std::int64_t{7}}, {"d", 1.5}};
  EXPECT_EQ(parameters[0].ToString(), "s String text");
  EXPECT_EQ(parameters[1].ToString(), "l Long 7");
  EXPECT_EQ(parameters[2].ToString(), "d Double 1.5");

  auto servers = std::make_shared<std::vector<std::unique_ptr<IUserLog>>>();
  auto debug = UserLogServer::ServerFactory(UserLogServer::Debug, servers);
  debug->LogEvent("typed", parameters);
  debug->LogEvent("two", "p1", "v1", "p2", "v2");
  // An event without parameters writes nothing to the log, which the last check of this test
  // confirms.
  debug->LogEvent("silent");
  debug->SetUserProperty("level_reach", "0");
  debug->LogScene("Gameplay");
  debug->InitComplete(true);
  // The debug server has been told the start succeeded, so the empty output is not a matter of
  // calls still waiting.
  EXPECT_TRUE(analytics->Lines().empty());
  EXPECT_TRUE(logs.Contains("<color=#00FFA3>Mock log: typed\ns String text\nl Long 7\nd Double 1.5\n</color>"));
  EXPECT_TRUE(logs.Contains("Mock log: two param: (p1-v1) , (p2-v2)"));
  // Name and value are joined with nothing between them: level_reach and 0 give level_reach0.
  EXPECT_TRUE(logs.Contains("Mock log: SetProperty level_reach0"));
  EXPECT_TRUE(logs.Contains("Mock log: Scene Gameplay"));
  EXPECT_FALSE(logs.Contains("silent"));
}

}  // namespace
}  // namespace servicestest
