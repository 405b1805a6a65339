#include "launcher/patch/tests/TestHttpServer.h"

namespace patchtest {

TestHttpServer::TestHttpServer() = default;
TestHttpServer::~TestHttpServer() { Stop(); }

bool TestHttpServer::Start() {
  platform::SocketStartup();
  if (!listener_.Listen("127.0.0.1", 0)) return false;
  port_ = listener_.LocalPort();
  thread_ = platform::Thread::Create([this] {
    Serve();
    return 0u;
  });
  return thread_ && thread_->Resume();
}

void TestHttpServer::Stop() {
  stop_ = true;
  thread_.reset();
  listener_.Close();
}

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestHttpServer::SetRoute(const std::string& path, const Route& route) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = route;
}

void TestHttpServer::SetBody(const std::string& path, const std::string& body) {
  Route route;
  route.body = body;
  SetRoute(path, route);
}

int TestHttpServer::Requests(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_[path];
}

void TestHttpServer::Serve() {
  while (!stop_) {
    platform::TcpSocket client = listener_.Accept(50);
    if (!client.IsOpen()) continue;
    Handle(client);
  }
}

void TestHttpServer::Handle(platform::TcpSocket& client) {
  std::string request;
  char buffer[2048];
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (!client.WaitReadable(2000)) return;
    const int n = client.Receive(buffer, sizeof buffer);
    if (n <= 0) return;  // a connection check: nothing asked
    request.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t space = request.find(' ');
  const std::size_t end = request.find(' ', space + 1);
  const std::string path = request.substr(space + 1, end - space - 1);
  Route route;
  bool known = false;
  int count = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count = ++requests_[path];
    const auto found = routes_.find(path);
    if (found != routes_.end()) {
      route = found->second;
      known = true;
    }
  }
  if (!known) {
    route.status = 404;
    route.body = "not here";
  }
  if (count <= route.dropFirst) return;
  std::string reason = route.status == 200 ? "OK" : "Not Found";
  std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " " + reason + "\r\n";
  if (!route.noLength) answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
  answer += "Connection: close\r\n\r\n";
  const std::size_t bodyBytes = route.cutAt >= 0 ? static_cast<std::size_t>(route.cutAt) : route.body.size();
  answer += route.body.substr(0, bodyBytes);
  client.SendAll(answer.data(), answer.size());
  client.ShutdownSend();
  // Let the client read everything before the socket goes.
  client.WaitReadable(200);
}

}  // namespace patchtest
