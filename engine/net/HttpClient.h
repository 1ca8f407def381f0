#pragma once
// A small blocking HTTP GET on libcurl, for worker threads. Only http and https are followed
// (https with certificate checks), redirects are not followed, and the answer is bounded in
// time and size, so an outside server can neither stall nor flood the game. A transfer can be
// cancelled from another thread through its stop token; it then ends at once.
#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

namespace net {

struct HttpOptions {
  std::chrono::milliseconds timeout{10'000};
  std::size_t maxBodyBytes = 256 * 1024;
};

struct HttpResponse {
  // 0 when no answer came (see error).
  long status = 0;
  std::string body;
  // Empty on a transfer that completed, whatever its status.
  std::string error;

  bool Ok() const { return error.empty() && status == 200; }
};

class HttpClient {
 public:
  static constexpr const char* CANCELLED = "the request was cancelled";

  // Thread-safe: each call makes its own transfer. A stop requested on `stop` ends the transfer
  // with the error CANCELLED.
  static HttpResponse Get(const std::string& url, const HttpOptions& options = {}, std::stop_token stop = {});
  static bool IsHttpUrl(const std::string& text);
  // An https address, or a plain http one to this machine's loopback, where nothing can be
  // listened in on or changed on the way.
  static bool IsHttpsOrLoopback(const std::string& url);
};

}  // namespace net
