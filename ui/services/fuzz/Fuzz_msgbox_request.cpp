// Fuzz target: message-box requests with arbitrary title, text and context
// lengths, shown through the dialog manager and answered. Bytes: title
// length, text length (one byte each, in characters), the context length
// (16 bits, any sign), kind, remember index, button and system code, then
// the texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/services/IMsgBoxHost.h"
#include "ui/services/IMsgBoxWindow.h"
#include "ui/services/cltMsgBoxRequest.h"
#include "ui/services/cltMsgBoxState.h"
#include "ui/toolkit/DUIServices.h"

namespace {

struct Owner : cltDialogBase {
  Owner() { m_nID = 12; }
  void OnMsgBoxResult(bool, std::int16_t, const std::uint8_t* data, std::int16_t length) override {
    // The copy is read whole, as an owner reads its context back.
    unsigned sum = 0;
    for (std::int16_t i = 0; i < length; ++i) sum += data[i];
    total += sum;
  }
  unsigned total = 0;
};

// The message box: a window the manager hands requests to, answering
// through the shared request state.
struct Box : cltDialogBase, IMsgBoxWindow, IMsgBoxHost {
  explicit Box(cltDUIManager& manager) : manager(manager), state(this) { m_nID = 1; }
  void SetRequest(const cltMsgBoxRequest& request, const void* data, std::int16_t length,
                  std::int32_t code) override {
    state.SetRequest(request, data, length, code);
  }
  CDUIDialog* FindDialog(int id) override { return manager.GetDialogById(id); }
  bool GetRememberedAnswer(int index) override { return manager.GetRememberedAnswer(index) != 0; }
  void SetRememberedAnswer(int index, bool value) override {
    manager.SetRememberedAnswer(index, value ? 1 : 0);
  }
  void RunSystemAction(std::int32_t, const std::uint8_t* data, std::int16_t length) override {
    if (length > 0) last = data[length - 1];
  }
  void RunSystemCancel(std::int32_t, const std::uint8_t*, std::int16_t) override {}
  void CloseMsgBox() override { manager.CloseDialog(1); }
  cltDUIManager& manager;
  cltMsgBoxState state;
  std::uint8_t last = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  const std::size_t titleLength = data[0];
  const std::size_t textLength = data[1] * 3u;
  const auto contextLength = static_cast<std::int16_t>(data[2] | (data[3] << 8));
  const auto kind = static_cast<std::int16_t>(data[4] % 13);
  const int rememberIndex = static_cast<int>(data[5] % 6) - 2;
  const int button = data[6] % 3;
  const std::int32_t systemCode = data[7] % 3;
  const bool ticked = (data[8] & 1) != 0;
  data += 9;
  size -= 9;

  // Texts longer than the record's fields, filled from the input.
  std::vector<char16_t> title(titleLength + 1, u'T');
  std::vector<char16_t> text(textLength + 1, u'x');
  for (std::size_t i = 0; i < titleLength && i < size; ++i) title[i] = static_cast<char16_t>(data[i] | 1);
  title[titleLength] = 0;
  text[textLength] = 0;
  // The caller's context buffer always holds what the length says when
  // it is positive.
  std::vector<std::uint8_t> context(contextLength > 0 ? static_cast<std::size_t>(contextLength) : 1, 0);
  std::memcpy(context.data(), data, size < context.size() ? size : context.size());

  cltDUIManager manager;
  Owner owner;
  manager.SetDialog(12, &owner);
  Box* box = nullptr;
  manager.SetDialogFactory([&manager, &box](int id, int) -> CDUIDialog* {
    if (id != 1) return nullptr;
    box = new Box(manager);
    return box;
  });
  cltMsgBoxRequest request;
  request.Set(systemCode == 0 ? &owner : nullptr, title.data(), text.data(), 1, kind, rememberIndex, false);
  manager.ShowMsgBox(&request, context.data(), contextLength, systemCode);
  manager.ShowMsgBox(&request, context.data(), contextLength, systemCode);
  if (box != nullptr)
    box->state.Answer(button == 0   ? MsgBoxButton::First
                      : button == 1 ? MsgBoxButton::Second
                                    : MsgBoxButton::Close,
                      ticked);
  manager.FlushClosedDialogs();
  manager.ClearDialog(12);
  return 0;
}
