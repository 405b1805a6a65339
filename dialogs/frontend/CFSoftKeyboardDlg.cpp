#include "dialogs/frontend/CFSoftKeyboardDlg.h"

#include <vector>

#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/NDataTable.h"

namespace {

constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::int32_t kVirtualKeyTab = 9;
constexpr int kMaxLayouts = 64;

bool IsTrueWord(const char16_t* text) {
  const char16_t* word = u"TRUE";
  for (int i = 0; i < 4; ++i) {
    char16_t c = text[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (c != word[i]) return false;
  }
  return text[4] == u'\0';
}

char16_t ToUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
char16_t ToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

CFSoftKeyboardDlg::CFSoftKeyboardDlg(std::u16string folder, std::u16string language)
    : m_Folder(std::move(folder)), m_Language(std::move(language)) {
  m_nID = kDialogId;
}

bool CFSoftKeyboardDlg::LoadTable(const void* bytes, std::size_t size) {
  m_bUsable = false;
  m_Layouts.clear();
  m_CaptionIds.clear();
  m_LayoutCaptions.clear();
  NDataTable table;
  if (!table.OpenMemory(bytes, size)) return false;
  char16_t name[32] = {};
  char16_t value[64] = {};
  const NDataColumn config[] = {
      {NDataColumn::kWString, name, sizeof(name)},
      {NDataColumn::kWString, value, sizeof(value)},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(config);
  if (!table.SeekSection(u"<Config>", 0) || !table.ReadRow() || !IsTrueWord(value)) return false;
  if (!table.ReadRow()) return false;
  const std::int32_t count = frontend::ReadDecimal(value);
  if (count <= 0 || count > kMaxLayouts) return false;
  std::int32_t captionId = 0;
  char16_t layout[kLayoutChars + 1] = {};
  const NDataColumn data[] = {
      {NDataColumn::kInt32, &captionId, 4},
      {NDataColumn::kWString, layout, sizeof(layout)},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(data);
  m_Layouts.assign(static_cast<std::size_t>(count), std::u16string());
  m_CaptionIds.assign(static_cast<std::size_t>(count), 0);
  if (table.SeekSection(u"<Data>", 0)) {
    for (std::int32_t i = 0; i < count && table.ReadRow(); ++i) {
      layout[kLayoutChars] = u'\0';
      m_Layouts[static_cast<std::size_t>(i)] = layout;
      m_CaptionIds[static_cast<std::size_t>(i)] = captionId;
    }
  }
  for (std::int32_t id : m_CaptionIds) m_LayoutCaptions.push_back(frontend::InterfaceText(id));
  m_bUsable = true;
  return true;
}

void CFSoftKeyboardDlg::Create() {
  if (IsCreated()) {
    Hide();
    return;
  }
  SetCreated(true);
  std::vector<std::uint8_t> bytes;
  std::u16string path = m_Folder;
  if (!path.empty() && path.back() != u'/' && path.back() != u'\\') path += u'/';
  path += u"LANG/" + m_Language + u"/SoftKeyboard.ndt";
  if (!platform::ReadWholeFile(platform::Utf16ToUtf8(path), bytes) ||
      !LoadTable(bytes.data(), bytes.size())) {
    m_bUsable = false;
    Hide();
    return;
  }
  m_iLayout = 0;
  m_bUpper = false;
  ShowLayout(0);
  Hide();
}

void CFSoftKeyboardDlg::KeyPosition(int index, int& x, int& y) {
  static const int kRowSizes[4] = {10, 10, 12, 11};
  int row = 0;
  while (row < 3 && index >= kRowSizes[row]) index -= kRowSizes[row++];
  x = index * 36 + 14;
  y = row * 36 + 69;
}

void CFSoftKeyboardDlg::ShowLayout(int index) {
  if (index < 0 || index >= GetLayoutCount()) return;
  for (Key& key : m_Keys) key = Key{};
  const std::u16string& layout = m_Layouts[static_cast<std::size_t>(index)];
  for (std::size_t j = 0; j < layout.size() && j < static_cast<std::size_t>(kKeyCount); ++j) {
    char16_t c = layout[j];
    if (index == 0) c = m_bUpper ? ToUpper(c) : ToLower(c);
    Key& key = m_Keys[j];
    key.caption = c;
    key.visible = true;
    key.colour = c >= u'0' && c <= u'9' ? kDigitColour : kKeyColour;
  }
}

void CFSoftKeyboardDlg::FocusLogin() {
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr) return;
  if (auto* login = dynamic_cast<CFLoginDlg*>(host->FindDialog(dialog_id::kLogin))) login->FocusLastEdit();
}

void CFSoftKeyboardDlg::OnEvent(int controlId, std::uint32_t event) {
  cltFrontEndHost* host = frontend::Host();
  if (controlId >= kFirstLayoutKey && controlId < kFirstLayoutKey + GetLayoutCount()) {
    m_iLayout = controlId - kFirstLayoutKey;
    if (m_iLayout == 0) {
      m_bUpper = !m_bUpper;
      ShowLayout(0);
      m_LayoutCaptions[0] = frontend::InterfaceText(m_bUpper ? 3282 : 3281);
    } else if (m_iLayout == 1) {
      ShowLayout(1);
    }
    return;
  }
  if (event != kEventClick || host == nullptr) return;
  if (controlId == 1) {
    if (auto* login = dynamic_cast<CFLoginDlg*>(host->FindDialog(dialog_id::kLogin));
        login != nullptr && login->IsSoftKeyboardTicked()) {
      login->SetSoftKeyboardTicked(false);
      login->OnEvent(CFLoginDlg::kSoftKeyboardBox, 0x0401);
    }
    Hide();
  } else if (controlId == kTabKey) {
    FocusLogin();
    host->SendKey(kVirtualKeyTab);
  } else if (controlId == kBackspaceKey) {
    FocusLogin();
    host->SendCharacter(u'\b');
  } else if (controlId >= kFirstKey && controlId < kFirstKey + kKeyCount) {
    const Key& key = m_Keys[static_cast<std::size_t>(controlId - kFirstKey)];
    if (!key.visible) return;
    FocusLogin();
    host->SendCharacter(key.caption);
  }
}
