#include "ui/services/cltShapeManager.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NDataColumn.h"
#include "support/NDataTable.h"
#include "support/TextTables.h"

void cltShapeManager::Load(std::u16string_view folder) {
  for (int kind = 0; kind < cltShapeCodeTable::kKinds; ++kind) {
    std::u16string path(folder);
    if (!path.empty() && path.back() != u'/' && path.back() != u'\\') path += u'/';
    path += kTableFiles[kind];
    NDataTable table;
    if (!table.Open(path)) continue;
    LoadKind(kind, table);
  }
}

void cltShapeManager::LoadKind(int kind, NDataTable& table) {
  if (kind < 0 || kind >= cltShapeCodeTable::kKinds) return;
  std::int32_t code = 0;
  std::int32_t textKey = 0;
  char16_t codeText[32] = {};
  std::int32_t value = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &code, 4},
      {NDataColumn::kInt32, &textKey, 4},
      {NDataColumn::kWString, codeText, static_cast<std::int32_t>(sizeof(codeText))},
      {NDataColumn::kInt32, &value, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(0);
  while (table.ReadRow()) {
    codeText[31] = 0;
    auto entry = std::make_unique<cltShapeCode>();
    entry->m_nCode = static_cast<std::uint16_t>(code);
    entry->m_nValue = static_cast<std::uint16_t>(value);
    const char16_t* name = GetTextMgrText(textKey);
    std::size_t n = 0;
    for (; name != nullptr && n + 1 < cltShapeCode::kNameLength && name[n] != 0; ++n)
      entry->m_szName[n] = name[n];
    entry->m_szName[n] = 0;
    const std::string ansi = platform::Utf16ToAnsi(codeText);
    const std::size_t bytes = std::min<std::size_t>(ansi.size(), cltShapeCode::kNameLength - 1);
    std::memcpy(entry->m_szCodeText, ansi.data(), bytes);
    entry->m_szCodeText[bytes] = 0;
    if (m_CodeTable.AddEntry(kind, std::move(entry)) < 0) {
      std::u16string text = u"ShapeCode:[";
      text += codeText;
      text += u"]";
      platform::ShowMessageBox(nullptr, text, u"Data Full", platform::mb::TopMost);
    }
  }
}
