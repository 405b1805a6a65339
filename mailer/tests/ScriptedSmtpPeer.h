#pragma once
// A scripted SMTP peer on loopback for the connection tests: it accepts one
// connection and plays its script step by step, recording every line the
// client sends.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Socket.h"
#include "platform/Thread.h"

class ScriptedSmtpPeer {
 public:
  struct Step {
    enum Kind { Reply, ReadLine, ReadData, Close } kind;
    std::string text;           // Reply: the bytes to send
    std::uint32_t delayMs = 0;  // Reply: pause before sending
  };
  static Step Say(std::string text, std::uint32_t delayMs = 0) {
    return {Step::Reply, std::move(text), delayMs};
  }
  static Step Hear() { return {Step::ReadLine, {}, 0}; }
  static Step HearData() { return {Step::ReadData, {}, 0}; }
  static Step Hang() { return {Step::Close, {}, 0}; }
  // Greeting, HELO and a successful AUTH LOGIN.
  static std::vector<Step> LoginSteps();

  explicit ScriptedSmtpPeer(std::vector<Step> script);
  ~ScriptedSmtpPeer();

  std::uint16_t Port() const { return port_; }
  // Waits for the script to end; then the lines the client sent (without CR
  // LF; DATA content as one entry ending with its final dot line), and after
  // the script whatever else came until the client closed.
  std::vector<std::string> Received();

 private:
  std::uint32_t Run();
  bool ReadUntil(platform::TcpSocket& peer, const std::string& marker, std::string& out);

  std::vector<Step> script_;
  platform::TcpSocket listener_;
  std::uint16_t port_ = 0;
  std::unique_ptr<platform::Thread> thread_;
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::string pending_;
};
