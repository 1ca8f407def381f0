#pragma once
// A small blocking HTTP GET on libcurl, for worker threads. Only http and https are followed
// (https with certificate checks), redirects are not followed, and the answer is bounded in
// time and size, so an outside server can neither stall nor flood the game.
#include <chrono>
#include <cstddef>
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
  // Thread-safe: each call makes its own transfer.
  static HttpResponse Get(const std::string& url, const HttpOptions& options = {});
  static bool IsHttpUrl(const std::string& text);
};

}  // namespace net
