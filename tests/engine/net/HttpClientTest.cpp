// The engine's HTTP GET against a local server: answers, limits and refusals.
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include "engine/net/Reachability.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using support::LocalHttpServer;

TEST(HttpClientTest, AnAnswerComesWithItsStatusAndBody) {
  LocalHttpServer server("/a", LocalHttpServer::Answer(200, "hello"));
  const net::HttpResponse ok = net::HttpClient::Get(server.Url("/a"));
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(ok.body, "hello");
  // A 404 is still an answer: error stays empty because the exchange worked, and only the status
  // keeps Ok() from being true.
  const net::HttpResponse missing = net::HttpClient::Get(server.Url("/b"));
  EXPECT_TRUE(missing.error.empty());
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Ok());
}

TEST(HttpClientTest, SlowLargeOrForeignAnswersAreRefused) {
  // Both servers would answer 200 under wider options: the delay of 1500 ms is past the 300 ms
  // timeout, and 2000 bytes are past the limit of 1024.
  LocalHttpServer slow("/slow", LocalHttpServer::Answer(200, "late", 1500ms));
  LocalHttpServer large("/large", LocalHttpServer::Answer(200, std::string(2000, 'x')));
  const struct {
    const char* name;
    std::string url;
    net::HttpOptions options;
  } cases[] = {
      {"slower than the timeout", slow.Url("/slow"), {300ms, 1024}},
      {"larger than the limit", large.Url("/large"), {3000ms, 1024}},
      {"not http", "file:///etc/hostname", {}},
      {"no server", "http://127.0.0.1:9/", {1000ms, 1024}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const net::HttpResponse response = net::HttpClient::Get(c.url, c.options);
    EXPECT_FALSE(response.error.empty());
    // A refused answer leaves no partial data: the large one must not hand over its first 1024
    // bytes.
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.Ok());
  }
}

TEST(HttpClientTest, OnlyHttpsOrThisMachinesLoopbackCountsAsSafeToAsk) {
  const struct {
    const char* url;
    bool safe;
  } cases[] = {
      {"https://example.org/config", true},
      {"http://127.0.0.1:8080/config", true},
      {"http://localhost/config", true},
      {"http://[::1]:9/", true},
      {"http://example.org/config", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://localhost:80@example.org/", false},
      {"ftp://127.0.0.1/", false},
      {"/etc/config.json", false},
  };
  // The host decides, not how the text begins: one refused URL has a name that merely starts like
  // the loopback address, and another has localhost before an @, where it is user info and the
  // host is what follows.
  for (const auto& c : cases) EXPECT_EQ(net::HttpClient::IsHttpsOrLoopback(c.url), c.safe) << c.url;
}

TEST(HttpClientTest, ReachabilityCanBePinned) {
  net::Reachability::Pin(net::NetworkReachability::NotReachable);
  EXPECT_EQ(net::Reachability::Current(), net::NetworkReachability::NotReachable);
}

}  // namespace
