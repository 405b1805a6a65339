// World settings (343), the server clock (339), the event values (342),
// the wait for person data (267), the server's quit (337) and the
// companion-program check (1142, 1145).
#include <algorithm>
#include <vector>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/Process.h"
#include "support/TextTables.h"

namespace {
constexpr int kShortcutDialogId = 317;

void ReadClock(const cltMsgReader& reader, std::size_t at, std::array<std::uint16_t, 8>& clock) {
  for (std::size_t i = 0; i < clock.size(); ++i) reader.ReadU16(at + 2 * i, clock[i]);
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
}  // namespace

void cltClient::DoMsg_GAMEMSG_RESPONSE_WORLD_SETTINGS(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int16_t serviceCode = 0;
  if (!reader.Has(0, 68) || !reader.ReadI16(0, serviceCode)) return;
  if (serviceCode != m_iServiceCode || (m_iLoginServiceCode != 0 && m_iLoginServiceCode != serviceCode))
    return;
  WorldSettings& w = m_WorldSettings;
  reader.ReadI16(2, w.worldValue);
  reader.ReadU8(4, w.worldByte);
  for (std::size_t i = 0; i < w.values.size(); ++i) reader.ReadI32(8 + 4 * i, w.values[i]);
  ReadClock(reader, 36, m_ServerClock);
  reader.ReadI32(52, w.helperValue);
  std::int32_t flags = 0;
  reader.ReadI32(56, flags);
  const bool oldBit16 = (w.serviceFlags & 16u) != 0;
  w.serviceFlags = static_cast<std::uint32_t>(flags);
  reader.ReadI32(60, w.mapValue);
  reader.ReadI32(64, w.secondValue);
  const bool firstTime = !w.received;
  w.received = true;
  if ((w.serviceFlags & 8u) != 0) {
    if (auto* menu = handlers::Window(*this, kShortcutDialogId)) menu->Call("SetButton", {0, 1});
  }
  // The manager of bit 16 rebuilds only when the bit changed.
  if (firstTime || oldBit16 != ((w.serviceFlags & 16u) != 0)) {
    if (auto* menu = handlers::Window(*this, kShortcutDialogId))
      menu->Call("ServiceBit16", {(w.serviceFlags & 16u) != 0 ? 1 : 0});
  }
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SERVER_TIME(const std::uint8_t* message) {
  ReadClock(cltMsgReader(message), 0, m_ServerClock);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_EVENT_VALUES(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  EventValues values;
  std::uint8_t on = 0;
  if (!reader.ReadI16(0, values.first) || !reader.ReadI16(2, values.second) || !reader.ReadU8(4, on)) return;
  values.on = on != 0 ? 1 : 0;
  m_EventValues = values;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_WAIT_PERSON(const std::uint8_t*) { m_bWaitPersonData = true; }

void cltClient::DoMsg_GAMEMSG_RESPONSE_QUIT(const std::uint8_t*) {
  // The main loop ends the client 2000 ms after the stamp; an inactive
  // window gets the stamp 1, which ends it at the next check.
  g_dwQuitRequestTime = m_bWindowActive ? (m_dwFrameTime != 0 ? m_dwFrameTime : 1) : 1;
}

bool cltClient::IsPlayProgramRunning() {
  std::vector<std::u16string> names;
  if (!platform::RunningProcessNames(names)) return false;
  static const std::u16string kProgram = u"playverimonde.exe";
  for (const std::u16string& name : names) {
    if (name.size() != kProgram.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = Lower(name[i]) == kProgram[i];
    if (same) return true;
  }
  return false;
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_COMPANION_CHECK(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t value = 0, personId = 0;
  if (!reader.ReadI32(0, value) || !reader.ReadI32(4, personId)) return;
  if (personId == m_iHeroPersonId) {
    ShowNotifyMsg(handlers::Str(GetMessageBoxText(104)), handlers::Str(GetMessageBoxText(817)), 1);
    PlaySound(4, 0, 0);
    return;
  }
  if (!IsPlayProgramRunning()) return;
  std::uint8_t reply[8];
  platform::le::WriteI32(reply, value);
  platform::le::WriteI32(reply + 4, personId);
  SendMsg(cltMsg(1143, sizeof reply, reply));
}
