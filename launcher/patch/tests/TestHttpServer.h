#pragma once
// A small HTTP/1.1 server on loopback for the patch engine's tests: it
// serves the routes a test sets, answers 404 for others, and can cut a body
// short or drop a connection before answering.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Socket.h"
#include "platform/Thread.h"

namespace patchtest {

struct Route {
  int status = 200;
  std::string body;
  // Send only this many body bytes (the header still announces all), then
  // close; -1 sends everything.
  long cutAt = -1;
  // The first this many requests are dropped without an answer.
  int dropFirst = 0;
  // No Content-Length header.
  bool noLength = false;
};

class TestHttpServer {
 public:
  TestHttpServer();
  ~TestHttpServer();
  bool Start();
  void Stop();
  std::uint16_t Port() const { return port_; }
  std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

  void SetRoute(const std::string& path, const Route& route);
  void SetBody(const std::string& path, const std::string& body);
  int Requests(const std::string& path);

 private:
  void Serve();
  void Handle(platform::TcpSocket& client);

  platform::TcpSocket listener_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::unique_ptr<platform::Thread> thread_;
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> requests_;
};

}  // namespace patchtest
