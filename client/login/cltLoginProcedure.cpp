#include "client/login/cltLoginProcedure.h"

#include <algorithm>
#include <cstring>

#include "platform/LittleEndian.h"
#include "platform/Sync.h"

namespace {

std::u16string TextAt(const std::uint8_t* p, std::size_t maxChars) {
  std::u16string text;
  for (std::size_t i = 0; i < maxChars; ++i) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(p + 2 * i));
    if (c == u'\0') break;
    text.push_back(c);
  }
  return text;
}

}  // namespace

cltLoginProcedure::cltLoginProcedure() { Reset(); }

void cltLoginProcedure::Reset() {
  SetLoginState(kIdle);
  m_bQueue = false;
  m_bQueueReported = false;
  m_Worlds.clear();
  m_bQuit = false;
  m_bWorldChosen = false;
  m_bEnterRequested = false;
}

void cltLoginProcedure::SetCurrentStep(std::int32_t step, std::uint32_t startTime) {
  m_iCurrentStep = step;
  m_dwStepStart = startTime;
}

bool cltLoginProcedure::CheckReturnTimeout(std::uint32_t frameTime) {
  if (m_iReturnStep == 0 || m_iCurrentStep > m_iReturnStep) return false;
  if (m_dwStepStart != 0 && frameTime - m_dwStepStart > kReturnStepTimeoutMs) {
    if (m_Leave) m_Leave(0);
  }
  return true;
}

std::int32_t cltLoginProcedure::Action() const {
  if (m_bQuit) return -1;
  return GetLoginState() >= kAccepted ? 1 : 0;
}

std::int32_t cltLoginProcedure::GetLoginState() const {
  return platform::InterlockedExchangeAdd32(const_cast<volatile std::int32_t*>(&m_iLoginState), 0);
}

std::int32_t cltLoginProcedure::SetLoginState(std::int32_t state) {
  return platform::InterlockedExchange32(&m_iLoginState, state);
}

void cltLoginProcedure::SetReturnStep(std::int32_t step) {
  if (step < 0 || step > 3) {
    // The return step keeps its value.
    m_iCurrentStep = 0;
    Reset();
    return;
  }
  if (step == 0) Reset();
  m_iReturnStep = step;
  m_iCurrentStep = 0;
  m_dwStepStart = 0;
}

bool cltLoginProcedure::StoreWorldList(const std::uint8_t* payload, std::size_t size) {
  if (payload == nullptr || size < 2) return false;
  const std::size_t count = platform::le::ReadU16(payload);
  if (count > kMaxWorlds || count * kWorldRecordSize > size - 2) return false;
  std::vector<WorldRecord> worlds(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(worlds[i].data(), payload + 2 + i * kWorldRecordSize, kWorldRecordSize);
  }
  m_Worlds = std::move(worlds);
  return true;
}

bool cltLoginProcedure::UpdateWorldStates(const std::uint8_t* payload, std::size_t size) {
  if (GetLoginState() != kWorldListReceived) return false;
  if (payload == nullptr || size < 2) return false;
  const std::size_t count = platform::le::ReadU16(payload);
  if (count * kWorldStatusSize > size - 2) return false;
  // Items beyond the records held have no world to update.
  const std::size_t n = std::min(count, m_Worlds.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::memcpy(m_Worlds[i].data() + kWorldStatusOffset, payload + 2 + i * kWorldStatusSize,
                kWorldStatusSize);
  }
  return true;
}

bool cltLoginProcedure::GetWorld(std::size_t position, WorldRecord& out) const {
  if (position < 1 || position > m_Worlds.size()) return false;
  out = m_Worlds[position - 1];
  return true;
}

bool cltLoginProcedure::SelectWorldById(std::int32_t worldId) {
  if (worldId < 0) return false;
  const WorldRecord* found = nullptr;
  for (const WorldRecord& record : m_Worlds) {
    if (WorldId(record) == worldId) found = &record;
  }
  if (found == nullptr) return false;
  m_Selected = *found;
  m_bWorldChosen = true;
  return true;
}

std::int32_t cltLoginProcedure::GetSelectedWorldId() const { return WorldId(m_Selected); }

std::u16string cltLoginProcedure::GetSelectedWorldAddress() const {
  return TextAt(m_Selected.data() + kWorldAddressOffset, kWorldAddressLength);
}

std::uint16_t cltLoginProcedure::GetSelectedWorldPort() const {
  return platform::le::ReadU16(m_Selected.data() + kWorldPortOffset);
}

std::int32_t cltLoginProcedure::GetSelectedWorldKind() const {
  return platform::le::ReadU16(m_Selected.data() + kWorldKindOffset);
}

std::int32_t cltLoginProcedure::WorldId(const WorldRecord& record) {
  return platform::le::ReadI32(record.data() + kWorldIdOffset);
}

std::u16string cltLoginProcedure::WorldKey(const WorldRecord& record) {
  return TextAt(record.data() + kWorldKeyOffset, kWorldKeyLength);
}

bool cltLoginProcedure::WorldAdmitsAccount(std::int32_t kind, std::int32_t accountLevel) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 8:
      return true;
    case 4:
    case 6:
    case 7:
      return accountLevel >= 100;
    default:
      return false;
  }
}
