#pragma once
// A GET on a worker thread that this object owns, so the frame never waits on the network and no
// worker outlives its owner: dropping the fetch cancels a transfer in flight and joins the worker,
// which ends at once. The answer comes back as a future that a routine can co_await
// (core::Await); a routine that holds the fetch in its frame ends it when it is stopped.
#include <future>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

namespace net {

class HttpFetch {
 public:
  HttpFetch(std::string url, HttpOptions options = {});
  HttpFetch(HttpFetch&&) = default;
  HttpFetch& operator=(HttpFetch&&) = default;
  // Cancels and joins (std::jthread).
  ~HttpFetch() = default;

  // The answer; HttpClient::CANCELLED as its error once the fetch is dropped. Taken once.
  std::future<HttpResponse> TakeAnswer() { return std::move(_answer); }

 private:
  std::future<HttpResponse> _answer;
  // Last, so it stops and joins before the rest goes.
  std::jthread _worker;
};

}  // namespace net
