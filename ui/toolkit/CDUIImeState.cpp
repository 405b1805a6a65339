#include "ui/toolkit/CDUIImeState.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/toolkit/CDUIImeCandidateList.h"
#include "ui/toolkit/CDUIImeComposition.h"

platform::WindowHandle CDUIImeState::s_Window = nullptr;
DUIInputContext CDUIImeState::s_SavedContext = nullptr;
DUIKeyboardLayout CDUIImeState::s_Layout = 0;
DUIKeyboardLayout CDUIImeState::s_LastLayout = 0;
char16_t CDUIImeState::s_EnglishIndicator[3] = u"En";
const char16_t* CDUIImeState::s_pIndicator = CDUIImeState::s_EnglishIndicator;
bool CDUIImeState::s_bVerticalCandidates = false;
bool CDUIImeState::s_bChineseIme = false;
std::int32_t CDUIImeState::s_nState = CDUIImeState::kOff;
bool CDUIImeState::s_bHorizontalReading = false;
bool CDUIImeState::s_bShowReadingWindow = false;
bool CDUIImeState::s_bSystemEnabled = false;
bool CDUIImeState::s_bFinalising = false;
std::uint32_t CDUIImeState::s_OldIds[2] = {};
DUIKeyboardLayout CDUIImeState::s_OldIdLayout = 0;
std::intptr_t CDUIImeState::s_ShiftParam = static_cast<std::intptr_t>(0x80000000u);
std::intptr_t CDUIImeState::s_CtrlParam = static_cast<std::intptr_t>(0x80000000u);
std::intptr_t CDUIImeState::s_AltParam = static_cast<std::intptr_t>(0x80000000u);

namespace {

constexpr char16_t kTraditional[] = u"\u7E41";
constexpr char16_t kSimplified[] = u"\u7B80";
constexpr char16_t kKorean[] = u"\uAC00";
constexpr char16_t kJapanese[] = u"\u3042";

constexpr DUIKeyboardLayout kOldLayouts[] = {0xE0080404u, 0xE0090404u, 0xE00E0804u};
constexpr const char* kOldImeFiles[] = {"TINTLGNT.IME", "CINTLGNT.IME", "MSTCIPHA.IME", "PINTLGNT.IME",
                                        "MSSCIPYA.IME"};
constexpr std::uint32_t kTraditionalVersions[] = {0x0402, 0x0403, 0x0404, 0x0500, 0x0501, 0x0502, 0x0600};
constexpr std::uint32_t kSimplifiedVersions[] = {0x0401, 0x0402, 0x0503};

DUIImeFunctions& Ime() { return CDUIImeLibraries::Get(); }

bool SameIgnoringCase(const char* a, const char* b) {
  for (; *a != 0 && *b != 0; ++a, ++b) {
    const char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    const char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

std::uint16_t IdLanguage(std::uint32_t id) { return static_cast<std::uint16_t>(id & 0xFFFF); }
std::uint32_t IdVersion(std::uint32_t id) { return id >> 16; }

}  // namespace

void CDUIImeState::Reset() {
  s_Layout = s_LastLayout = s_OldIdLayout = 0;
  s_OldIds[0] = s_OldIds[1] = 0;
  s_pIndicator = s_EnglishIndicator;
  s_bVerticalCandidates = s_bChineseIme = s_bHorizontalReading = s_bShowReadingWindow = false;
  s_bSystemEnabled = s_bFinalising = false;
  s_nState = kOff;
  s_ShiftParam = s_CtrlParam = s_AltParam = static_cast<std::intptr_t>(0x80000000u);
}

void CDUIImeState::SaveContext() {
  DUIInputContext context = Ime().GetContext(s_Window);
  s_SavedContext = context;
  Ime().ReleaseContext(s_Window, context);
}

void CDUIImeState::DetectLanguage() {
  s_Layout = Ime().GetKeyboardLayout();
  if (s_Layout == s_LastLayout) return;
  s_LastLayout = s_Layout;
  s_pIndicator = s_EnglishIndicator;
  switch (PrimaryLanguage()) {
    case ime::kPrimaryChinese:
      s_bVerticalCandidates = true;
      switch ((s_Layout >> 10) & 0x3F) {
        case 1:
          s_pIndicator = kTraditional;
          break;
        case 2:
          s_pIndicator = kSimplified;
          s_bVerticalCandidates = OldChineseImeId(0) == 0;
          break;
        default:
          break;
      }
      break;
    case ime::kPrimaryJapanese:
      s_pIndicator = kJapanese;
      s_bVerticalCandidates = true;
      break;
    case ime::kPrimaryKorean:
      s_pIndicator = kKorean;
      s_bVerticalCandidates = false;
      break;
    default:
      break;
  }
  if (s_pIndicator == s_EnglishIndicator) {
    char16_t name[5] = {};
    if (Ime().GetLanguageAbbreviation(LanguageId(), name) && name[0] != 0 && name[1] != 0) {
      s_EnglishIndicator[0] = name[0];
      s_EnglishIndicator[1] =
          (name[1] >= u'A' && name[1] <= u'Z') ? static_cast<char16_t>(name[1] + 32) : name[1];
    } else {
      s_EnglishIndicator[0] = u'E';
      s_EnglishIndicator[1] = u'n';
    }
  }
}

void CDUIImeState::RefreshState() {
  DetectLanguage();
  const bool isIme = Ime().IsIme(s_Layout);
  s_bChineseIme = PrimaryLanguage() == ime::kPrimaryChinese && isIme;
  DUIInputContext context = Ime().GetContext(s_Window);
  if (context == nullptr) {
    s_nState = kOff;
    return;
  }
  if (s_bChineseIme) {
    std::uint32_t conversion = 0, sentence = 0;
    Ime().GetConversionStatus(context, &conversion, &sentence);
    s_nState = (conversion & ime::kConversionNative) != 0 ? kOn : kEnglish;
  } else {
    s_nState = isIme && Ime().GetOpenStatus(context) ? kOn : kOff;
  }
  Ime().ReleaseContext(s_Window, context);
}

void CDUIImeState::LoadReadingFunctions() {
  char name[261] = {};
  const std::uint32_t length = Ime().GetImeFileName(s_Layout, name, 260);
  if (length == 0) {
    CDUIImeLibraries::LoadImeModule(nullptr);
    return;
  }
  name[std::min<std::uint32_t>(length, 260)] = 0;
  CDUIImeLibraries::LoadImeModule(name);
}

std::uint32_t CDUIImeState::OldChineseImeId(int index) {
  if (index < 0 || index > 1) return 0;
  const DUIKeyboardLayout layout = Ime().GetKeyboardLayout();
  if (layout == s_OldIdLayout) return s_OldIds[index];
  s_OldIdLayout = layout;
  char file[1024] = {};
  const bool oldLayout =
      std::find(std::begin(kOldLayouts), std::end(kOldLayouts), layout) != std::end(kOldLayouts);
  const std::uint32_t nameLength = oldLayout ? Ime().GetImeFileName(layout, file, 1023) : 0;
  if (!oldLayout || nameLength == 0) {
    s_OldIds[0] = s_OldIds[1] = 0;
    return 0;
  }
  file[std::min<std::uint32_t>(nameLength, 1023)] = 0;
  const bool hasReading = Ime().GetReadingString != nullptr;
  if (!hasReading) {
    bool known = false;
    for (const char* name : kOldImeFiles) known = known || SameIgnoringCase(file, name);
    if (!known) {
      s_OldIds[0] = s_OldIds[1] = 0;
      return 0;
    }
  }
  std::uint32_t ms = 0, ls = 0;
  if (Ime().GetFileVersion(file, &ms, &ls)) {
    const std::uint32_t version = ((ms >> 16) & 0xFF) << 24 | (ms & 0xFF) << 16;
    const std::uint16_t language = static_cast<std::uint16_t>(layout & 0xFFFF);
    const std::uint32_t shortVersion = version >> 16;
    const bool traditional = language == ime::kLangChineseTraditional &&
                             std::find(std::begin(kTraditionalVersions), std::end(kTraditionalVersions),
                                       shortVersion) != std::end(kTraditionalVersions);
    const bool simplified = language == ime::kLangChineseSimplified &&
                            std::find(std::begin(kSimplifiedVersions), std::end(kSimplifiedVersions),
                                      shortVersion) != std::end(kSimplifiedVersions);
    if (hasReading || traditional || simplified) {
      s_OldIds[0] = version | language;
      s_OldIds[1] = ls;
    }
  }
  return s_OldIds[index];
}

void CDUIImeState::DetectReadingOrientation(std::uint32_t id) {
  const DUIKeyboardLayout layout = Ime().GetKeyboardLayout();
  s_bHorizontalReading = layout == 0xE00E0804u || layout == 0xE0090404u || id == 0;
  if (s_bHorizontalReading || IdLanguage(id) != ime::kLangChineseTraditional) return;
  const std::uint32_t version = IdVersion(id);
  std::u16string path = u"software\\microsoft\\windows\\currentversion\\";
  path += version < 0x0501 ? u"TINTLGNT" : u"MSTCIPH";
  auto key = platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, path, false);
  std::uint32_t mapping = 0;
  if (key == nullptr || !key->GetDword(u"Keyboard Mapping", mapping)) return;
  const auto first = static_cast<std::uint8_t>(mapping & 0xFF);
  if (version <= 0x0500)
    s_bHorizontalReading = first == 0x22 || first == 0x23;
  else if (version == 0x0501 || version == 0x0502)
    s_bHorizontalReading = first == 0x22 || first == 0x23 || first == 0x24;
}

void CDUIImeState::ReadReadingString() {
  const std::uint32_t id = OldChineseImeId(0);
  if (id == 0) {
    s_bShowReadingWindow = false;
    return;
  }
  DUIInputContext context = Ime().GetContext(s_Window);
  if (context == nullptr) return;
  // The reading string is offered where the input method publishes it.
  std::vector<char16_t> text;
  std::int32_t error = -1;
  if (Ime().GetReadingString != nullptr) {
    std::uint32_t maxLength = 0;
    bool vertical = false;
    const std::uint32_t length = Ime().GetReadingString(context, 0, nullptr, &error, &vertical, &maxLength);
    if (length > 0 && length < 0x10000) {
      text.assign(length + 1, 0);
      const std::uint32_t read =
          Ime().GetReadingString(context, length, text.data(), &error, &vertical, &maxLength);
      text.resize(std::min(read, length));
    }
    s_bHorizontalReading = !vertical;
  } else {
    DetectReadingOrientation(id);
  }
  CDUIImeCandidateList::ClearEntries();
  CDUIImeCandidateList::s_nSelection = CDUIImeCandidateList::kNone;
  std::uint32_t count = 0;
  for (std::size_t i = 0;
       i < text.size() && count < static_cast<std::uint32_t>(CDUIImeCandidateList::kEntries); ++i) {
    CDUIImeCandidateList::s_Entries[count][0] = text[i];
    CDUIImeCandidateList::s_Entries[count][1] = 0;
    if (CDUIImeCandidateList::s_nSelection == CDUIImeCandidateList::kNone && error >= 0 &&
        static_cast<std::int64_t>(i) >= error)
      CDUIImeCandidateList::s_nSelection = count;
    ++count;
  }
  CDUIImeCandidateList::s_nCount = count;
  Ime().ReleaseContext(s_Window, context);
  s_bShowReadingWindow = count > 0;
  if (s_bHorizontalReading) CDUIImeCandidateList::BuildReadingString();
  CDUIImeCandidateList::s_nPageSize = CDUIImeCandidateList::kEntries;
}

bool CDUIImeState::FilterAppMessage(std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (!s_bSystemEnabled || message > ime::kStartComposition) return false;
  switch (message) {
    case ime::kStartComposition:
      CDUIImeComposition::Clear();
      CDUIEditBox::s_bHideCaret = true;
      return true;
    case ime::kInputLangChange: {
      RefreshState();
      LoadReadingFunctions();
      if (Ime().ShowReadingWindow != nullptr) {
        DUIInputContext context = Ime().GetContext(s_Window);
        if (context != nullptr) {
          Ime().ShowReadingWindow(context, false);
          Ime().ReleaseContext(s_Window, context);
        }
      }
      return true;
    }
    default:
      return false;
  }
}
