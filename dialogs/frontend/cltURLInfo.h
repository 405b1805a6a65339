#pragma once
// The web addresses the client opens in the system's browser (home page,
// sign-up page, charge page and the like), read once from
// "LANG/<language>/UrlList.ndt" (a name column and an address column;
// rows are entries 0, 1, 2 ... in file order), and opened on request
// through the system shell. Only addresses beginning "http://" or
// "https://" are handed to the shell.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class NDataTable;

class cltURLInfo {
 public:
  static constexpr int kEntries = 8;
  static constexpr std::size_t kEntryChars = 260;
  // The shell's open operation: the address in UTF-8 and the window show
  // mode; its result. The default is the platform's shell service.
  using Opener = std::function<std::intptr_t(const std::string& address, std::int32_t showMode)>;

  cltURLInfo();

  // Reads the table of the language ("LANG/%s/UrlList.ndt" under `root`); a
  // missing file leaves every entry empty. A ninth row shows the message
  // box "URL num overflow " titled "cltURLInfo::LoadTextFile" once and stops
  // the reading.
  void LoadTextFile(const std::u16string& root, const std::u16string& language);
  // The same over a table already in memory.
  void LoadTable(const void* bytes, std::size_t size);

  // Entry 0..7; null outside.
  const char16_t* GetURL(int index) const;
  // Opens entry 0..7 (anything else does nothing).
  std::intptr_t OpenURL(int index, std::int32_t showMode);
  // Opens an address: nothing (0) for an empty one, "NULL" (any case) or
  // one that is not an http or https address.
  std::intptr_t OpenAddress(const std::u16string& address, std::int32_t showMode);
  static bool IsWebAddress(const std::u16string& address);

  void SetOpener(Opener opener) { m_Opener = std::move(opener); }
  // Run before the shell when the client runs full screen.
  void SetMinimiser(std::function<void()> minimise) { m_Minimise = std::move(minimise); }

 private:
  void ReadRows(NDataTable& table);

  std::array<std::u16string, kEntries> m_Entries;
  Opener m_Opener;
  std::function<void()> m_Minimise;
};
