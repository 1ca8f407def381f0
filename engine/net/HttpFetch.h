#pragma once
// A GET that runs on a worker thread of its own, so the frame never waits on the network. The
// answer comes back as a future that a routine can co_await (core::Await); dropping the future
// abandons the answer without blocking, and the worker ends within the request's timeout.
#include <future>
#include <string>

#include "engine/net/HttpClient.h"

namespace net {

std::future<HttpResponse> FetchOnWorker(std::string url, HttpOptions options = {});

}  // namespace net
