#pragma once
// A cpp-httplib server on the loopback address, on a port of its own, serving what the test
// sets, from its own thread; stopped when it goes.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace support {

class LocalHttpServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit LocalHttpServer(const std::string& path, Handler handler) {
    _server.Get(path, std::move(handler));
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // Bound means listening: a client may connect before the accept loop runs.
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalHttpServer() {
    _server.stop();
    _thread.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

  static Handler Answer(int status, std::string body, std::chrono::milliseconds delay = {}) {
    return [=](const httplib::Request&, httplib::Response& response) {
      if (delay.count() > 0) std::this_thread::sleep_for(delay);
      response.status = status;
      response.set_content(body, "application/json");
    };
  }

 private:
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
};

}  // namespace support
