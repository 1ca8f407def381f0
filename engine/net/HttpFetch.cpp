/*
 * Runs one blocking GET on its own thread and passes the response, errors included, to the owner
 * through a promise.
 */
#include "engine/net/HttpFetch.h"

#include <utility>

namespace net {

HttpFetch::HttpFetch(std::string url, HttpOptions options) {
  std::promise<HttpResponse> promise;
  _answer = promise.get_future();
  _worker = std::jthread([url = std::move(url), options, promise = std::move(promise)](std::stop_token stop) mutable {
    promise.set_value(HttpClient::Get(url, options, stop));
  });
}

}  // namespace net
