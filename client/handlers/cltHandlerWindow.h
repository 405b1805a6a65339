#pragma once
// The window the client makes for a dialog id that has no registered window
// class: a dialog-manager stand-in that starts hidden, shows and hides like
// any dialog, and records every operation asked of it (one line each,
// "Name a b ...") together with the values and byte blocks handed to it, so
// that what a handler did to a window can be read back.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/manager/cltStandInDialog.h"

class cltHandlerWindow : public cltStandInDialog {
 public:
  explicit cltHandlerWindow(const DialogIdEntry& entry);
  // The window the client makes for an id: the registered class when there
  // is one, else a cltHandlerWindow; null for an id without a window.
  static CDUIDialog* Make(int dialogId);

  int GetDialogId() const { return GetEntry().m_nId; }
  void Show(bool show) override;

  // Records an operation with its integer arguments.
  void Call(const std::string& name, std::initializer_list<std::int64_t> args = {});
  // Records an operation that takes a text.
  void CallText(const std::string& name, const std::u16string& text);
  const std::vector<std::string>& Calls() const { return m_Calls; }
  bool HasCall(const std::string& line) const;
  std::size_t CountCalls(const std::string& prefix) const;

  // Named values and byte blocks the window keeps.
  void SetValue(const std::string& key, std::int64_t value) { m_Values[key] = value; }
  std::int64_t GetValue(const std::string& key, std::int64_t fallback = 0) const;
  bool HasValue(const std::string& key) const { return m_Values.count(key) != 0; }
  void SetBlock(const std::string& key, std::vector<std::uint8_t> bytes) { m_Blocks[key] = std::move(bytes); }
  const std::vector<std::uint8_t>* GetBlock(const std::string& key) const;
  void SetText(const std::string& key, std::u16string text) { m_Texts[key] = std::move(text); }
  std::u16string GetText(const std::string& key) const;

 private:
  std::vector<std::string> m_Calls;
  std::map<std::string, std::int64_t> m_Values;
  std::map<std::string, std::vector<std::uint8_t>> m_Blocks;
  std::map<std::string, std::u16string> m_Texts;
};
