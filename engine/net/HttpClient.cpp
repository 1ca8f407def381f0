#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>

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

// How long one wait for the network may last before the stop token is looked at again; a stop
// also wakes the wait at once, so this only bounds a missed wake-up.
constexpr int POLL_MS = 100;

// Runs the transfer on a multi handle of its own, so that a stop can break into its waits.
// Returns the transfer's result, or nothing when it was stopped.
std::optional<CURLcode> Perform(CURL* easy, const std::stop_token& stop) {
  using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
  const Multi multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wake(stop, [m = multi.get()] { curl_multi_wakeup(m); });
  std::optional<CURLcode> result;
  int running = 1;
  while (!stop.stop_requested()) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
      result = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);
  }
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

bool IsLoopbackHost(const std::string& url) {
  using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
  const Url parsed(curl_url(), &curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* host = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
  const std::string name(host);
  curl_free(host);
  return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

}  // namespace

bool HttpClient::IsHttpUrl(const std::string& text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

bool HttpClient::IsHttpsOrLoopback(const std::string& url) {
  if (url.starts_with("https://")) return true;
  // The host as curl reads it, so "http://localhost:80@elsewhere/" is not taken for loopback.
  return url.starts_with("http://") && IsLoopbackHost(url);
}

HttpResponse HttpClient::Get(const std::string& url, const HttpOptions& options, std::stop_token stop) {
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
  // A cancelled name lookup is left to finish on curl's own resolver thread rather than waited
  // for: it touches nothing of ours.
  curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  const std::optional<CURLcode> code = Perform(c, stop);
  if (!code) {
    response.error = CANCELLED;
    response.body.clear();
  } else if (sink.overflowed) {
    response.error = "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    response.body.clear();
  } else if (*code != CURLE_OK) {
    response.error = curl_easy_strerror(*code);
    response.body.clear();
  } else {
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  }
  return response;
}

}  // namespace net
