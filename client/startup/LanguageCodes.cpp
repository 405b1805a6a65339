#include "client/startup/LanguageCodes.h"

char16_t g_wszLanguageCode[kLanguageCodeCapacity] = {};
char16_t g_wszFallbackLanguageCode[kLanguageCodeCapacity] = {};

namespace {

// Indexed by language number - 1.
constexpr const char16_t* kLanguageCodes[kLastLanguageNumber] = {
    u"KOR", u"ENG", u"JPN", u"CHN", u"TWN", u"VIE", u"THA", u"RUS", u"GER", u"TUR", u"INA", u"FRA", u"ESP",
};

void CopyLower(const char16_t* code, char16_t* buffer) {
  std::size_t i = 0;
  for (; code[i] != 0 && i + 1 < kLanguageCodeCapacity; ++i) {
    const char16_t c = code[i];
    buffer[i] = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
  }
  buffer[i] = 0;
}

}  // namespace

bool GetLanguageCodeText(int languageNumber, char16_t* buffer) {
  if (buffer == nullptr) return false;
  if (languageNumber < kFirstLanguageNumber || languageNumber > kLastLanguageNumber) return false;
  CopyLower(kLanguageCodes[languageNumber - 1], buffer);
  return true;
}

bool SetLanguageCode(char16_t* buffer, bool fallback, int languageNumber) {
  if (buffer == nullptr) return false;
  if (fallback) {
    CopyLower(u"eng", buffer);
    return true;
  }
  return GetLanguageCodeText(languageNumber, buffer);
}
