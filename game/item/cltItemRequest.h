#pragma once
// The item reference record that windows hand to item grids and tooltips:
// a first value, the item's level stored with +5, a value for the item
// tooltip, the item unique, the tooltip kind and a last word whose first
// byte is a flag. ClearItemRequest empties it: every byte 0xFF (-1 in each
// 32-bit field) except the flag byte, which becomes 0.
#include <cstdint>
#include <cstring>

struct cltItemRequest {
  std::int32_t m_nFirst;
  std::int32_t m_nLevelPlus5;
  std::int32_t m_nTooltipValue;
  std::int32_t m_nUnique;
  std::int32_t m_nTooltipKind;
  std::uint8_t m_byFlag;
  std::uint8_t m_byRest[3];
};

inline void ClearItemRequest(cltItemRequest& request) {
  std::memset(&request, 0xFF, sizeof(request));
  request.m_byFlag = 0;
}
