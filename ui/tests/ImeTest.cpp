// The input-method layer and the input-method edit box over a scripted
// input-method manager: indicators by keyboard layout, the recognition of
// older Chinese input methods and their reading orientation, composition,
// committing on focus loss and candidate clicks.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Registry.h"
#include "ui/controls/CDUIIMEEditBox.h"
#include "ui/tests/EditBoxTestSupport.h"
#include "ui/toolkit/CDUIImeCandidateList.h"
#include "ui/toolkit/CDUIImeComposition.h"
#include "ui/toolkit/CDUIImeLibraries.h"
#include "ui/toolkit/CDUIImeState.h"

namespace {

// What the scripted input-method manager answers and what it was asked.
struct ScriptedIme {
  DUIKeyboardLayout layout = 0x04090409;
  bool hasContext = true;
  bool isIme = true;
  bool open = true;
  std::string fileName;
  std::uint32_t versionMs = 0;
  int versionReads = 0;
  std::map<std::uint32_t, std::u16string> strings;  // by composition index
  std::int32_t cursor = 0;
  std::vector<std::uint8_t> candidates;
  std::vector<int> keys;
  std::vector<DUIInputContext> associated;
  int cancels = 0;
};
ScriptedIme g_Ime;

DUIInputContext Context() { return &g_Ime; }

DUIImeFunctions Scripted() {
  DUIImeFunctions f = CDUIImeLibraries::Fallbacks();
  f.GetKeyboardLayout = [] { return g_Ime.layout; };
  f.GetContext = [](platform::WindowHandle) { return g_Ime.hasContext ? Context() : nullptr; };
  f.ReleaseContext = [](platform::WindowHandle, DUIInputContext) { return true; };
  // A window without a context has none until one is associated again.
  f.AssociateContext = [](platform::WindowHandle, DUIInputContext context) {
    g_Ime.associated.push_back(context);
    g_Ime.hasContext = context != nullptr;
    return Context();
  };
  f.IsIme = [](DUIKeyboardLayout) { return g_Ime.isIme; };
  f.GetOpenStatus = [](DUIInputContext) { return g_Ime.open; };
  f.GetImeFileName = [](DUIKeyboardLayout, char* name, std::uint32_t capacity) {
    const std::size_t n = std::min<std::size_t>(g_Ime.fileName.size(), capacity);
    std::copy_n(g_Ime.fileName.data(), n, name);
    return static_cast<std::uint32_t>(n);
  };
  f.GetFileVersion = [](const char*, std::uint32_t* ms, std::uint32_t* ls) {
    ++g_Ime.versionReads;
    *ms = g_Ime.versionMs;
    *ls = 7;
    return g_Ime.versionMs != 0;
  };
  f.GetCompositionString = [](DUIInputContext, std::uint32_t index, void* buffer, std::uint32_t bytes) {
    if (index == ime::kCursorPos) return g_Ime.cursor;
    auto it = g_Ime.strings.find(index);
    if (it == g_Ime.strings.end()) return kDUIImeErrorGeneral;
    const std::uint32_t size =
        std::min<std::uint32_t>(static_cast<std::uint32_t>(it->second.size() * 2), bytes);
    if (buffer != nullptr) std::memcpy(buffer, it->second.data(), size);
    return static_cast<std::int32_t>(size);
  };
  f.GetCandidateList = [](DUIInputContext, std::uint32_t, void* buffer, std::uint32_t bytes) {
    const auto size = static_cast<std::uint32_t>(g_Ime.candidates.size());
    if (buffer == nullptr) return size;
    const std::uint32_t n = std::min(size, bytes);
    std::memcpy(buffer, g_Ime.candidates.data(), n);
    return n;
  };
  f.NotifyIme = [](DUIInputContext, std::uint32_t action, std::uint32_t, std::uint32_t) {
    if (action == ime::kNotifyCompositionStr) ++g_Ime.cancels;
    return true;
  };
  f.PressKey = [](int key) { g_Ime.keys.push_back(key); };
  return f;
}

// A CANDIDATELIST block of the texts, the selection and the page.
std::vector<std::uint8_t> CandidateBlock(const std::vector<std::u16string>& texts, std::uint32_t selection,
                                         std::uint32_t pageStart, std::uint32_t pageSize) {
  std::vector<std::uint8_t> block(24 + 4 * texts.size());
  std::vector<std::uint32_t> offsets;
  for (const std::u16string& text : texts) {
    offsets.push_back(static_cast<std::uint32_t>(block.size()));
    for (char16_t c : text) {
      block.push_back(static_cast<std::uint8_t>(c & 0xFF));
      block.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    block.push_back(0);
    block.push_back(0);
  }
  platform::le::WriteU32(block.data(), static_cast<std::uint32_t>(block.size()));
  platform::le::WriteU32(block.data() + 4, 1);
  platform::le::WriteU32(block.data() + 8, static_cast<std::uint32_t>(texts.size()));
  platform::le::WriteU32(block.data() + 12, selection);
  platform::le::WriteU32(block.data() + 16, pageStart);
  platform::le::WriteU32(block.data() + 20, pageSize);
  for (std::size_t i = 0; i < offsets.size(); ++i)
    platform::le::WriteU32(block.data() + 24 + 4 * i, offsets[i]);
  return block;
}

class ImeTest : public EditBoxFixture {
 protected:
  void SetUp() override {
    EditBoxFixture::SetUp();
    saved = CDUIImeLibraries::Get();
    g_Ime = ScriptedIme{};
    CDUIImeLibraries::Get() = Scripted();
    CDUIImeState::Reset();
    CDUIImeState::s_Window = drawing.window;
    CDUIImeState::SaveContext();
    CDUIImeComposition::Clear();
    CDUIImeCandidateList::ClearEntries();
    CDUIImeCandidateList::s_nCount = 0;
    CDUIImeCandidateList::s_bShown = false;
  }
  void TearDown() override {
    CDUIImeLibraries::Get() = saved;
    CDUIImeState::Reset();
    CDUIImeComposition::Clear();
    CDUIImeCandidateList::s_bShown = false;
    CDUIEditBox::s_bHideCaret = false;
    EditBoxFixture::TearDown();
  }
  CDUIIMEEditBox* AddImeBox(int id, int width, int height) {
    CDUIIMEEditBox* box = nullptr;
    EXPECT_EQ(dialog.AddIMEEditBox(id, nullptr, 10, 10, width, height, u"", 0, false, false, {}, 13, 400,
                                   false, &box),
              kDUI_OK);
    return box;
  }
  void Compose(CDUIIMEEditBox* box, std::u16string text) {
    g_Ime.strings[ime::kCompStr] = std::move(text);
    box->MsgProc(ime::kComposition, 0, static_cast<std::intptr_t>(ime::kCompStr | ime::kCursorPos));
  }

  DUIImeFunctions saved{};
};

TEST_F(ImeTest, TheIndicatorAndCandidateDirectionFollowTheKeyboardLayout) {
  struct Case {
    DUIKeyboardLayout layout;
    std::u16string indicator;
    bool vertical;
  };
  const Case cases[] = {
      {0x04120412, u"\uAC00", false},  // Korean
      {0x04110411, u"\u3042", true},   // Japanese
      {0x04040404, u"\u7E41", true},   // Chinese (traditional)
      {0x08040804, u"\u7B80", true},   // Chinese (simplified), no old input method
      {0x04120412, u"\uAC00", false},
  };
  for (const Case& c : cases) {
    g_Ime.layout = c.layout;
    CDUIImeState::DetectLanguage();
    EXPECT_EQ(std::u16string(CDUIImeState::s_pIndicator), c.indicator) << std::hex << c.layout;
    EXPECT_EQ(CDUIImeState::s_bVerticalCandidates, c.vertical) << std::hex << c.layout;
  }
  // Other languages show the first two letters of their abbreviation, the second lowered.
  g_Ime.layout = 0x04070407;
  CDUIImeState::DetectLanguage();
  EXPECT_EQ(std::u16string(CDUIImeState::s_pIndicator), u"De");
  g_Ime.layout = 0x040C040C;
  CDUIImeState::DetectLanguage();
  EXPECT_EQ(std::u16string(CDUIImeState::s_pIndicator), u"Fr");
}

TEST_F(ImeTest, TheStateIsOnOffOrEnglishForChineseConversionModes) {
  g_Ime.layout = 0x04120412;
  CDUIImeState::RefreshState();
  EXPECT_EQ(CDUIImeState::s_nState, CDUIImeState::kOn);
  g_Ime.open = false;
  CDUIImeState::RefreshState();
  EXPECT_EQ(CDUIImeState::s_nState, CDUIImeState::kOff);
  g_Ime.hasContext = false;
  g_Ime.open = true;
  CDUIImeState::RefreshState();
  EXPECT_EQ(CDUIImeState::s_nState, CDUIImeState::kOff);
  g_Ime.hasContext = true;
  g_Ime.layout = 0x04040404;
  // The scripted manager gives no conversion mode: alphanumeric.
  CDUIImeState::RefreshState();
  EXPECT_TRUE(CDUIImeState::s_bChineseIme);
  EXPECT_EQ(CDUIImeState::s_nState, CDUIImeState::kEnglish);
}

TEST_F(ImeTest, OldChineseInputMethodsAreRecognisedByFileAndVersionOncePerLayout) {
  g_Ime.layout = 0xE0080404;
  g_Ime.fileName = "tintlgnt.ime";
  g_Ime.versionMs = 0x00050001;  // 5.1
  EXPECT_EQ(CDUIImeState::OldChineseImeId(0), 0x05010404u);
  EXPECT_EQ(CDUIImeState::OldChineseImeId(1), 7u);
  EXPECT_EQ(CDUIImeState::OldChineseImeId(2), 0u);
  EXPECT_EQ(g_Ime.versionReads, 1);
  g_Ime.versionMs = 0x00040002;
  EXPECT_EQ(CDUIImeState::OldChineseImeId(0), 0x05010404u);  // same layout: cached
  EXPECT_EQ(g_Ime.versionReads, 1);
  g_Ime.layout = 0x04090409;
  EXPECT_EQ(CDUIImeState::OldChineseImeId(0), 0u);
  g_Ime.layout = 0xE0080404;
  EXPECT_EQ(CDUIImeState::OldChineseImeId(0), 0x04020404u);  // a different layout came between
  EXPECT_EQ(g_Ime.versionReads, 2);
  // An unknown file or an unlisted version gives no id.
  g_Ime.layout = 0xE0090404;
  g_Ime.fileName = "OTHER.IME";
  EXPECT_EQ(CDUIImeState::OldChineseImeId(0), 0u);
  g_Ime.layout = 0xE00E0804;
  g_Ime.fileName = "MSSCIPYA.IME";
  g_Ime.versionMs = 0x00050003;
  EXPECT_EQ(CDUIImeState::OldChineseImeId(0), 0x05030804u);
}

class ImeRegistryTest : public ImeTest {
 protected:
  void SetUp() override {
    ImeTest::SetUp();
    std::random_device random;
    file = platform::TempDirectory() + "/vm-ime-registry-" + std::to_string(random()) + ".txt";
    platform::SetRegistryFile(file);
  }
  void TearDown() override {
    for (const char16_t* name : {u"TINTLGNT", u"MSTCIPH"})
      platform::DeleteRegistryKey(platform::RegistryRoot::CurrentUser, kBase + std::u16string(name));
    platform::RemoveFile(file);
    platform::RemoveFile(file + ".lock");
    platform::SetRegistryFile("");
    ImeTest::TearDown();
  }
  void SetMapping(const char16_t* name, std::uint32_t value) {
    auto key =
        platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, kBase + std::u16string(name), true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->SetDword(u"Keyboard Mapping", value));
  }
  static inline const std::u16string kBase = u"software\\microsoft\\windows\\currentversion\\";
  std::string file;
};

TEST_F(ImeRegistryTest, TheKeyboardMappingDecidesTheReadingOrientation) {
  g_Ime.layout = 0xE0080404;
  CDUIImeState::DetectReadingOrientation(0x05010404);
  EXPECT_FALSE(CDUIImeState::s_bHorizontalReading);  // no value: vertical
  SetMapping(u"MSTCIPH", 0x24);
  SetMapping(u"TINTLGNT", 0x24);
  struct Case {
    std::uint32_t id;
    bool horizontal;
  };
  for (const Case& c : {Case{0x05010404, true}, Case{0x05020404, true}, Case{0x05000404, false},
                        Case{0x04030404, false}, Case{0x06000404, false}}) {
    CDUIImeState::DetectReadingOrientation(c.id);
    EXPECT_EQ(CDUIImeState::s_bHorizontalReading, c.horizontal) << std::hex << c.id;
  }
  SetMapping(u"TINTLGNT", 0x22);
  CDUIImeState::DetectReadingOrientation(0x05000404);
  EXPECT_TRUE(CDUIImeState::s_bHorizontalReading);
  // These layouts, and no id, always read horizontally.
  g_Ime.layout = 0xE0090404;
  SetMapping(u"MSTCIPH", 0x01);
  CDUIImeState::DetectReadingOrientation(0x05010404);
  EXPECT_TRUE(CDUIImeState::s_bHorizontalReading);
  g_Ime.layout = 0xE0080404;
  CDUIImeState::DetectReadingOrientation(0);
  EXPECT_TRUE(CDUIImeState::s_bHorizontalReading);
}

TEST_F(ImeTest, AFocusLossCommitsTheCompositionThroughTheTypingPath) {
  g_Ime.layout = 0x04120412;
  CDUIIMEEditBox* box = AddImeBox(1, 200, 20);
  box->SetImeEnabled(true);
  dialog.RequestFocus(box);
  ASSERT_TRUE(CDUIImeState::s_bSystemEnabled);
  EXPECT_EQ(g_Ime.associated.back(), CDUIImeState::s_SavedContext);
  EXPECT_TRUE(CDUIImeState::FilterAppMessage(ime::kStartComposition, 0, 0));
  EXPECT_TRUE(CDUIEditBox::s_bHideCaret);
  Type(box, u"ab");
  Compose(box, u"\uAC00");
  EXPECT_EQ(std::u16string(CDUIImeComposition::Text().GetText()), u"\uAC00");
  EXPECT_EQ(Text(box), u"ab");
  EventLog::Entries().clear();
  CDUIDialog::ReleaseToolkitFocus();
  EXPECT_EQ(Text(box), u"ab\uAC00");
  EXPECT_EQ(CDUIImeComposition::Text().GetLength(), 0);
  EXPECT_FALSE(CDUIImeState::s_bSystemEnabled);
  EXPECT_EQ(g_Ime.associated.back(), nullptr);
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventEditBoxChange, kDUIEventImeFocusOut}));
  // A committed result is typed at once; the digit filter applies to it.
  dialog.RequestFocus(box);
  g_Ime.strings[ime::kResultStr] = u"\u3042\u3044";
  EXPECT_TRUE(box->MsgProc(ime::kComposition, 0, static_cast<std::intptr_t>(ime::kResultStr)));
  EXPECT_EQ(Text(box), u"ab\uAC00\u3042\u3044");
  box->AddStyle(kDUIEditStyleDigits);
  box->MsgProc(ime::kComposition, 0, static_cast<std::intptr_t>(ime::kResultStr));
  EXPECT_EQ(Text(box), u"ab\uAC00\u3042\u3044");
}

TEST_F(ImeTest, ABoxWithoutInputMethodAssociatesNoContextAndShowsNoComposition) {
  CDUIIMEEditBox* box = AddImeBox(1, 200, 20);
  dialog.RequestFocus(box);
  EXPECT_FALSE(CDUIImeState::s_bSystemEnabled);
  ASSERT_FALSE(g_Ime.associated.empty());
  EXPECT_EQ(g_Ime.associated.back(), nullptr);
  EXPECT_EQ(CDUIImeState::s_nState, CDUIImeState::kOff);
  EXPECT_FALSE(CDUIImeState::FilterAppMessage(ime::kStartComposition, 0, 0));
  g_Ime.strings[ime::kCompStr] = u"x";
  EXPECT_FALSE(box->MsgProc(ime::kComposition, 0, static_cast<std::intptr_t>(ime::kCompStr)));
  EXPECT_EQ(CDUIImeComposition::Text().GetLength(), 0);
}

TEST_F(ImeTest, ClickingTheThirdCandidateOfAVerticalChineseListActsAsThree) {
  g_Ime.layout = 0x08040804;
  CDUIIMEEditBox* box = AddImeBox(1, 200, 20);
  box->SetImeEnabled(true);
  dialog.RequestFocus(box);
  Compose(box, u"zh");
  g_Ime.candidates = CandidateBlock({u"\u4E2D", u"\u949F", u"\u79CD", u"\u91CD", u"\u4F17"}, 0, 0, 5);
  EXPECT_TRUE(box->MsgProc(ime::kNotify, ime::kOpenCandidate, 0));
  EXPECT_TRUE(CDUIImeCandidateList::s_bShown);
  EXPECT_EQ(CDUIImeComposition::Text().GetLength(), 0);  // opening the list cancels the composition
  EXPECT_GE(g_Ime.cancels, 1);
  ASSERT_EQ(CDUIImeCandidateList::s_nCount, 5u);
  EXPECT_EQ(std::u16string(CDUIImeCandidateList::s_Entries[0]), u"1 \u4E2D");
  EXPECT_EQ(std::u16string(CDUIImeCandidateList::s_Entries[2]), u"3 \u79CD");
  drawing.device.calls.clear();
  box->Render(nullptr, 0.0f, 0);
  const DUIRect window = CDUIImeCandidateList::s_rcWindow;
  ASSERT_GT(window.Height(), 0);
  EXPECT_TRUE(box->HandleMouse(platform::wm::LButtonDown, window.left + 2, window.top + 2 * 13 + 3, 0, 0));
  EXPECT_EQ(g_Ime.keys, std::vector<int>{'3'});
  // Below the fifth row there is no candidate.
  g_Ime.keys.clear();
  EXPECT_TRUE(box->HandleMouse(platform::wm::LButtonDown, window.left + 2, window.top + 6 * 13 + 3, 0, 0));
  EXPECT_TRUE(g_Ime.keys.empty());
  EXPECT_TRUE(box->MsgProc(ime::kNotify, ime::kCloseCandidate, 0));
  EXPECT_FALSE(CDUIImeCandidateList::s_bShown);
  EXPECT_EQ(CDUIImeCandidateList::s_nCount, 0u);
}

TEST_F(ImeTest, KoreanCandidatesAreAHorizontalRowWithoutSelection) {
  g_Ime.layout = 0x04120412;
  CDUIIMEEditBox* box = AddImeBox(1, 200, 20);
  box->SetImeEnabled(true);
  dialog.RequestFocus(box);
  g_Ime.candidates = CandidateBlock({u"\u97D3", u"\u6F22", u"\u5BD2"}, 1, 0, 9);
  box->MsgProc(ime::kNotify, ime::kChangeCandidate, 0);
  EXPECT_EQ(CDUIImeCandidateList::s_nSelection, CDUIImeCandidateList::kNone);
  EXPECT_EQ(std::u16string(CDUIImeCandidateList::Row().GetText()), u"1\u97D3  2\u6F22  3\u5BD2 ");
  box->Render(nullptr, 0.0f, 0);
  const DUIRect window = CDUIImeCandidateList::s_rcWindow;
  // The second candidate's first character: 7 pixels a character, 11 a blank.
  EXPECT_TRUE(
      box->HandleMouse(platform::wm::LButtonDown, window.left + 2 * 7 + 2 * 11 + 3, window.top + 2, 0, 0));
  EXPECT_EQ(g_Ime.keys, std::vector<int>{'2'});
}

TEST_F(ImeTest, ACandidateBlockWithOffsetsOutsideItGivesEmptyCandidates) {
  std::vector<std::uint8_t> block = CandidateBlock({u"ok", u"far"}, 0, 0, 2);
  platform::le::WriteU32(block.data() + 28, 0xFFFFFFF0u);  // the second offset
  CDUIImeCandidateList::FillEntries(block.data(), block.size(), 0, 2, true);
  EXPECT_EQ(std::u16string(CDUIImeCandidateList::s_Entries[0]), u"1 ok");
  EXPECT_EQ(std::u16string(CDUIImeCandidateList::s_Entries[1]), u"2 ");
  // A count beyond the offsets the block holds.
  platform::le::WriteU32(block.data() + 8, 1000);
  CDUIImeCandidateList::FillEntries(block.data(), 30, 0, 10, false);
  EXPECT_EQ(std::u16string(CDUIImeCandidateList::s_Entries[9]), u"0 ");
  DUICandidatePage page;
  EXPECT_FALSE(CDUIImeCandidateList::ReadBlock(block.data(), 23, &page));
}

}  // namespace
