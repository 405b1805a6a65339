#include "client/handlers/cltHandlerWindow.h"

#include "platform/Text.h"
#include "ui/manager/DialogIdTable.h"
#include "ui/manager/cltDialogClassRegistry.h"

cltHandlerWindow::cltHandlerWindow(const DialogIdEntry& entry) : cltStandInDialog(entry) {
  SetShowFlag(false);
}

CDUIDialog* cltHandlerWindow::Make(int dialogId) {
  const DialogIdEntry* entry = FindDialogIdEntry(dialogId);
  if (entry == nullptr) return nullptr;
  if (cltDialogClassRegistry::Find(entry->m_nClassId) != nullptr) return cltDialogClassRegistry::Make(*entry);
  return new cltHandlerWindow(*entry);
}

void cltHandlerWindow::Show(bool show) {
  m_Calls.push_back(show ? "Show" : "Hide");
  cltStandInDialog::Show(show);
}

void cltHandlerWindow::Call(const std::string& name, std::initializer_list<std::int64_t> args) {
  std::string line = name;
  for (std::int64_t a : args) line += " " + std::to_string(a);
  m_Calls.push_back(line);
}

void cltHandlerWindow::CallText(const std::string& name, const std::u16string& text) {
  m_Calls.push_back(name + " " + platform::Utf16ToUtf8(text));
}

bool cltHandlerWindow::HasCall(const std::string& line) const {
  for (const std::string& call : m_Calls)
    if (call == line) return true;
  return false;
}

std::size_t cltHandlerWindow::CountCalls(const std::string& prefix) const {
  std::size_t count = 0;
  for (const std::string& call : m_Calls)
    if (call.compare(0, prefix.size(), prefix) == 0) ++count;
  return count;
}

std::int64_t cltHandlerWindow::GetValue(const std::string& key, std::int64_t fallback) const {
  const auto it = m_Values.find(key);
  return it != m_Values.end() ? it->second : fallback;
}

const std::vector<std::uint8_t>* cltHandlerWindow::GetBlock(const std::string& key) const {
  const auto it = m_Blocks.find(key);
  return it != m_Blocks.end() ? &it->second : nullptr;
}

std::u16string cltHandlerWindow::GetText(const std::string& key) const {
  const auto it = m_Texts.find(key);
  return it != m_Texts.end() ? it->second : std::u16string();
}
