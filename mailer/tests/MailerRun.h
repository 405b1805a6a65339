#pragma once
// A temporary installation of the mailer for the end-to-end tests: its
// settings file, the crash files of a failed client, and a run of the mailer
// as if its program file were in that folder.
#include <cstdint>
#include <string>
#include <string_view>

#include "TestFolder.h"

namespace mailer_test {

inline constexpr char kStartCode[] = "482913";
inline constexpr char kReportMailbox[] = "dump@verimonde.test";
inline constexpr char kVersionFile[] = "filename=Verimonde.exe\npath=C:\\Verimonde\nversion=812\n";
inline constexpr char kPositionFile[] = "77\n3 5 10 12 0\n";
// The report text for those two files.
inline constexpr char kExampleReport[] =
    "Verimonde Error Report\n"
    "version : 812, 77\r\n"
    "FrMINDEX : 3, ToMIndex : 5, MX : 10, MY : 12, BAINDEX : 0\r\n";

class Installation {
 public:
  // Settings pointing at 127.0.0.1:port with the test server's login.
  explicit Installation(std::uint16_t port);

  TestFolder& Folder() { return folder_; }
  std::string SettingsText() const { return settings_; }
  void WriteSettings(const std::string& text);
  // Verimonde.log (a binary sample), Patch.dat and pd.dat of the example.
  std::string WriteCrashFiles();

  // Runs the mailer with this command line (the program's path is put in
  // front), its program file taken to be in the installation folder. The
  // current folder is restored afterwards.
  void Run(std::u16string_view arguments);

 private:
  TestFolder folder_;
  std::string settings_;
};

// The text part of a received multipart mail, as it was sent.
std::string TextPart(const std::string& raw);

}  // namespace mailer_test
