#include "engine/net/HttpFetch.h"

#include <thread>
#include <utility>

namespace net {

std::future<HttpResponse> FetchOnWorker(std::string url, HttpOptions options) {
  std::promise<HttpResponse> promise;
  std::future<HttpResponse> answer = promise.get_future();
  // Detached: a future from a promise does not wait for its worker when it is dropped.
  std::thread([url = std::move(url), options, promise = std::move(promise)]() mutable {
    promise.set_value(HttpClient::Get(url, options));
  }).detach();
  return answer;
}

}  // namespace net
