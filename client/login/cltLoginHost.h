#pragma once
// What the login procedure needs of the client object: the login
// connection (sending, readiness, closing, the adapter text of its local
// address), the clocks, the re-login mark, the launch, the pauses of the
// main thread, the leave request, the front-end step and the windows of
// the login road. The client implements it; tests give their own.
#include <cstdint>
#include <string>

class cltLoginFrontEnd;
class cltMsg;

class cltLoginHost {
 public:
  virtual ~cltLoginHost() = default;

  // Queues a message to the login server; 0 while the connection is not
  // ready (the server's key message has not arrived).
  virtual int SendLoginMsg(const cltMsg& message) = 0;
  virtual bool IsLoginReady() = 0;
  virtual void CloseLoginConnection() = 0;
  // The address of the network adapter of the login connection as 12
  // upper-case hexadecimal digits (empty when none matches).
  virtual std::u16string LoginAdapterText() = 0;
  virtual std::int32_t GameVersion() = 0;
  // The client frame time and the system tick count, in milliseconds.
  virtual std::uint32_t FrameTime() = 0;
  virtual std::uint32_t TickCount() = 0;
  // The mark of the last login attempt (false when none is set).
  virtual bool GetReloginMark(std::uint32_t& tick) = 0;
  virtual void SetReloginMark(std::uint32_t tick) = 0;
  // A web launch ("###" and more on the command line) and its text.
  virtual bool IsWebLaunch() = 0;
  virtual std::u16string LaunchText() = 0;
  // Stops the main thread for a while.
  virtual void Pause(std::uint32_t ms) = 0;
  virtual void RequestLeaveServer(std::int32_t mode) = 0;
  virtual void SetFrontEndStep(std::int32_t step) = 0;
  // The windows of the login road (null while there are none).
  virtual cltLoginFrontEnd* FrontEnd() = 0;
};
