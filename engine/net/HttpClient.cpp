#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {
namespace {

// curl_global_init is not thread-safe: run it once before the first transfer.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string* body;
  std::size_t limit;
  bool overflowed = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  if (sink->body->size() + bytes > sink->limit) {
    sink->overflowed = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body->append(data, bytes);
  return bytes;
}

}  // namespace

bool HttpClient::IsHttpUrl(const std::string& text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

HttpResponse HttpClient::Get(const std::string& url, const HttpOptions& options) {
  HttpResponse response;
  if (!IsHttpUrl(url)) {
    response.error = "only http and https addresses are fetched";
    return response;
  }
  InitCurlOnce();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "the HTTP client could not start";
    return response;
  }
  Sink sink{&response.body, options.maxBodyBytes};
  const long timeoutMs = static_cast<long>(options.timeout.count());
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  const CURLcode code = curl_easy_perform(c);
  if (sink.overflowed) {
    response.error = "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    response.body.clear();
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
    response.body.clear();
  } else {
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  }
  return response;
}

}  // namespace net
