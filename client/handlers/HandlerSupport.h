#pragma once
// Small helpers shared by the game-server message handlers: texts of the
// text tables as strings, the recording window of a dialog id, one notice
// line and one trace line.
#include <cstdint>
#include <string>

#include "client/cltClient.h"
#include "client/handlers/cltHandlerWindow.h"
#include "presentation/cltTextMotion.h"

namespace handlers {

// The notice window and the trace files the handlers write to.
inline constexpr int kNotifyDialogId = 6;
inline constexpr int kChatDialogId = 4;
inline constexpr const char* kErrorLog = "Config\\ErrorLog.txt";
inline constexpr const char* kBattleLog = "Config\\BattleLog.txt";

inline std::u16string Str(const char16_t* text) {
  return text != nullptr ? std::u16string(text) : std::u16string();
}

// The window of an id (created when it may be created on demand), as the
// handlers' window; null when there is none.
inline cltHandlerWindow* Window(cltClient& client, int dialogId) {
  return dynamic_cast<cltHandlerWindow*>(client.GetDialog(dialogId));
}

// The window of an id, created when it is absent.
inline cltHandlerWindow* CreatedWindow(cltClient& client, int dialogId) {
  if (client.GetDialog(dialogId) == nullptr) client.CreateDialog(dialogId, 0);
  return Window(client, dialogId);
}

// An on-screen notice line of a colour kind.
inline void Line(cltClient& client, const char16_t* text, std::int32_t kind) {
  if (text == nullptr) return;
  if (cltTextMotion* motion = client.GetTextMotion()) motion->SetLineforText(text, kind, 1);
}

}  // namespace handlers
