#pragma once
// Debian's lighttpd on 127.0.0.1, started by the test on a free port and
// stopped again by it: it serves a folder the test fills (under the build
// folder, so that the same files are reachable natively and under Wine's
// drive Z:). Files ending in ".cgi" are shell scripts run as CGI programs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Process.h"

namespace patchtest {

class LighttpdServer {
 public:
  LighttpdServer();
  ~LighttpdServer();
  LighttpdServer(const LighttpdServer&) = delete;
  LighttpdServer& operator=(const LighttpdServer&) = delete;

  // Starts the server and waits until it answers; false when it cannot.
  bool Start();
  // Stops the server and waits until its port is closed.
  void Stop();
  std::uint16_t Port() const { return port_; }
  std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

  // A file below the document root ("a/b.lst"), written whole.
  void Put(const std::string& relative, const std::string& bytes) const;
  void Remove(const std::string& relative) const;
  // The document root and the control file in the platform's form, and
  // their form for the shell scripts.
  std::string Root() const;
  std::string UnixRoot() const { return unixFolder_ + "/root"; }
  std::string UnixControl() const { return unixFolder_ + "/control"; }

 private:
  bool Answers() const;

  std::string unixFolder_;
  std::uint16_t port_ = 0;
  std::unique_ptr<platform::Process> wrapper_;
};

}  // namespace patchtest
