// The worker GET hands its answer back through a future and never holds up its caller.
#include "engine/net/HttpFetch.h"

#include <gtest/gtest.h>

#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using support::LocalHttpServer;

TEST(HttpFetchTest, TheCallerGoesOnWhileTheWorkerWaitsForASlowAnswer) {
  LocalHttpServer server("/slow", LocalHttpServer::Answer(200, "late", 400ms));
  std::future<net::HttpResponse> answer = net::FetchOnWorker(server.Url("/slow"), {3000ms, 1024});
  EXPECT_EQ(answer.wait_for(0ms), std::future_status::timeout);
  const net::HttpResponse response = answer.get();
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "late");
}

}  // namespace
