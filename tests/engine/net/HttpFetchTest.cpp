// The worker GET hands its answer back through a future, never holds up its caller, and ends
// with its owner.
#include "engine/net/HttpFetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using support::LocalHttpServer;

TEST(HttpFetchTest, TheCallerGoesOnWhileTheWorkerWaitsForASlowAnswer) {
  LocalHttpServer server("/slow", LocalHttpServer::Answer(200, "late", 400ms));
  net::HttpFetch fetch(server.Url("/slow"), {3000ms, 1024});
  std::future<net::HttpResponse> answer = fetch.TakeAnswer();
  EXPECT_EQ(answer.wait_for(0ms), std::future_status::timeout);
  const net::HttpResponse response = answer.get();
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "late");
}

TEST(HttpFetchTest, DroppingAFetchCancelsItsRequestAndEndsItsWorker) {
  // A server that holds every request until the test lets it go, long after any timeout here.
  std::atomic<bool> release{false};
  std::atomic<int> asked{0};
  LocalHttpServer server("/held", [&](const httplib::Request&, httplib::Response& response) {
    ++asked;
    while (!release) std::this_thread::sleep_for(5ms);
    response.set_content("too late", "text/plain");
  });
  std::future<net::HttpResponse> answer;
  {
    auto fetch = std::make_unique<net::HttpFetch>(server.Url("/held"), net::HttpOptions{600s, 1024});
    answer = fetch->TakeAnswer();
    while (asked == 0) std::this_thread::sleep_for(1ms);
    fetch.reset();  // returns only once the worker has ended
  }
  ASSERT_EQ(answer.wait_for(0ms), std::future_status::ready) << "the worker answered before it ended";
  const net::HttpResponse response = answer.get();
  EXPECT_EQ(response.error, net::HttpClient::CANCELLED);
  EXPECT_TRUE(response.body.empty());
  release = true;
}

}  // namespace
