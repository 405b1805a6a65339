#pragma once
// The launcher's read-mostly configuration: the front servers it may ask for
// the version ("ServerIP.ndt"), the languages it offers ("LanguageSelect.ndt"),
// the current language and the web addresses of its panes
// ("./PatchInfo/PatchInfo.ndt", then the language's PatchInfoURL.ndt over
// it). All are UTF-16 tables read with the support library's table reader.
#include <cstdint>
#include <string>
#include <string_view>

class NDataTable;

class LauncherConfig {
 public:
  static constexpr int kMaxServers = 20;
  static constexpr int kMaxLanguages = 10;
  static constexpr int kNameLength = 64;
  static constexpr int kAddressBytes = 256;
  static constexpr int kServerTextLength = 256;
  static constexpr int kWebAddressLength = 2048;
  static constexpr int kWebKinds = 6;
  static constexpr std::int32_t kQueryPort = 5300;

  // The kinds of web address, in the order of the file's sections.
  enum WebKind { kHomePage, kPatchText, kMenu, kEventNotice, kCaution, kAgreement };
  // The two sets of addresses: for the live service and for the test service.
  enum WebSet { kLive = 0, kTest = 1 };

  // Section names without their "Live " or "Test " part, by kind.
  static const char16_t* const kWebKindNames[kWebKinds];

  LauncherConfig();
  LauncherConfig(const LauncherConfig&) = delete;
  LauncherConfig& operator=(const LauncherConfig&) = delete;

  // Fills the default language and the twelve addresses from the sections
  // the file holds; the others keep their values. False when the file cannot
  // be opened.
  bool LoadPatchInfo(std::u16string_view path);
  void ReadPatchInfo(NDataTable& table);
  // Writes the default language, the twelve addresses and the option block
  // ("<Show Language>" FALSE). False when the file cannot be written; the old
  // file then stays as it was.
  bool SavePatchInfo(std::u16string_view path) const;
  std::u16string SerializePatchInfo() const;

  // Appends a front server (each text cut to its field); false when 20
  // servers exist.
  bool AddServer(std::string_view firstAddress, std::string_view secondAddress, std::u16string_view name,
                 std::u16string_view kind, std::u16string_view recommended);
  // Reads the server rows up to the first row without a first address.
  // False when the file cannot be opened (the caller reports it).
  bool LoadServerList(std::u16string_view path = u"ServerIP.ndt");
  void ReadServerList(NDataTable& table);

  // Reads the language rows (at most 10). When the file cannot be opened a
  // message box names it and the current folder, and the answer is false.
  bool LoadLanguageSelect(std::u16string_view path = u"LanguageSelect.ndt");
  void ReadLanguageSelect(NDataTable& table);

  char16_t serverNames[kMaxServers][kNameLength];
  char firstAddresses[kMaxServers][kAddressBytes];
  char secondAddresses[kMaxServers][kAddressBytes];
  char16_t serverKinds[kMaxServers][kServerTextLength];
  char16_t recommendedMarks[kMaxServers][kServerTextLength];
  char16_t languageNames[kMaxLanguages][kNameLength];
  char16_t languageCodes[kMaxLanguages][kNameLength];
  std::int32_t queryPort = 0;
  std::int32_t serverCount = 0;
  std::int32_t chosenServer = 0;
  std::int32_t languageCount = 0;
  char16_t defaultLanguage[kNameLength];
  char16_t webAddresses[kWebKinds][2][kWebAddressLength];
  char16_t currentWebAddresses[kWebKinds][kWebAddressLength];
};
