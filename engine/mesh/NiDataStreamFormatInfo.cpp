#include "engine/mesh/NiDataStreamFormatInfo.h"

#include <array>
#include <cstdio>

namespace {

struct Row {
  std::uint8_t m_ucPacked = 0;
  std::uint8_t m_ucSigned = 0;
  std::uint8_t m_ucNormalized = 0;
  std::uint8_t m_ucLastLiteral = 0;
  std::uint8_t m_ucLayout = 0;
  std::uint32_t m_uiType = 0;  // component type, or the packed field widths
  const char* m_pcName = nullptr;
};

constexpr const char* kGroupNames[14] = {"INT8",      "UINT8",      "NORMINT8",   "NORMUINT8", "INT16",
                                         "UINT16",    "NORMINT16",  "NORMUINT16", "INT32",     "UINT32",
                                         "NORMINT32", "NORMUINT32", "FLOAT16",    "FLOAT32"};
constexpr std::uint32_t kGroupTypes[14] = {1, 2, 1, 2, 3, 4, 3, 4, 5, 6, 5, 6, 7, 8};
constexpr bool kGroupNormalized[14] = {false, false, true,  true, false, false, true,
                                       true,  false, false, true, true,  false, false};
constexpr bool kGroupSigned[14] = {true,  false, true,  false, true,  false, true,
                                   false, true,  false, true,  false, true,  true};
constexpr std::uint8_t kLayoutOfCount[4] = {0, 1, 3, 9};

// "F_INT8_1" ... "F_FLOAT32_4": 56 names built once.
struct NameStore {
  char m_acNames[57][24] = {};
  NameStore() {
    for (std::uint32_t group = 0; group < 14; ++group) {
      for (std::uint32_t count = 1; count <= 4; ++count) {
        std::snprintf(m_acNames[1 + 4 * group + count - 1], sizeof(m_acNames[0]), "F_%s_%u",
                      kGroupNames[group], count);
      }
    }
  }
};

const NameStore& Names() {
  static const NameStore store;
  return store;
}

const std::array<Row, NiDataStreamFormatInfo::kFormatCount>& Table() {
  static const std::array<Row, NiDataStreamFormatInfo::kFormatCount> table = [] {
    std::array<Row, NiDataStreamFormatInfo::kFormatCount> rows{};
    for (std::uint32_t group = 0; group < 14; ++group) {
      for (std::uint32_t count = 1; count <= 4; ++count) {
        Row& row = rows[1 + 4 * group + count - 1];
        row.m_ucSigned = kGroupSigned[group] ? 1 : 0;
        row.m_ucNormalized = kGroupNormalized[group] ? 1 : 0;
        row.m_ucLayout = kLayoutOfCount[count - 1];
        row.m_uiType = kGroupTypes[group];
        row.m_pcName = Names().m_acNames[1 + 4 * group + count - 1];
      }
    }
    const std::uint32_t fields1010102 = 10u | 10u << 8 | 10u << 16 | 2u << 24;
    rows[57] = {1, 0, 0, 1, 9, fields1010102, "F_UINT_10_10_10_L1"};
    rows[58] = {1, 1, 1, 1, 9, fields1010102, "F_NORMINT_10_10_10_L1"};
    rows[59] = {1, 1, 1, 0, 3, 11u | 11u << 8 | 10u << 16, "F_NORMINT_11_11_10"};
    rows[60] = {0, 0, 1, 0, 14, 2, "F_NORMUINT8_4_BGRA"};
    rows[61] = {1, 1, 1, 0, 9, fields1010102, "F_NORMINT_10_10_10_2"};
    rows[62] = {1, 0, 0, 0, 9, fields1010102, "F_UINT_10_10_10_2"};
    return rows;
  }();
  return table;
}

const Row* RowOf(std::uint32_t format) {
  if (static_cast<std::int32_t>(format) < 0) return nullptr;
  const std::uint32_t index = format & 0xFF;
  if (index >= NiDataStreamFormatInfo::kFormatCount) return nullptr;
  return &Table()[index];
}

std::uint32_t CountOfLayout(std::uint8_t layout) {
  if (layout == 0) return 1;
  if (layout <= 2) return 2;
  if (layout <= 8) return 3;
  return 4;
}

}  // namespace

std::uint32_t NiDataStreamFormatInfo::MakeFormat(std::uint32_t type, std::uint32_t count, bool normalized) {
  if (type < T_INT8 || type > T_FLOAT32 || count < 1 || count > 4) return 0;
  std::uint32_t group = 0;
  switch (type) {
    case T_INT8:
      group = normalized ? 2 : 0;
      break;
    case T_UINT8:
      group = normalized ? 3 : 1;
      break;
    case T_INT16:
      group = normalized ? 6 : 4;
      break;
    case T_UINT16:
      group = normalized ? 7 : 5;
      break;
    case T_INT32:
      group = normalized ? 10 : 8;
      break;
    case T_UINT32:
      group = normalized ? 11 : 9;
      break;
    case T_FLOAT16:
      group = 12;
      break;
    default:
      group = 13;
      break;
  }
  return GetFormatOfIndex(1 + 4 * group + count - 1);
}

const char* NiDataStreamFormatInfo::GetTypeName(std::uint32_t type) {
  static constexpr const char* kNames[9] = {"UNKNOWN", "INT8",   "UINT8",   "INT16",  "UINT16",
                                            "INT32",   "UINT32", "FLOAT16", "FLOAT32"};
  return type <= 8 ? kNames[type] : kNames[0];
}

std::uint32_t NiDataStreamFormatInfo::GetTypeSize(std::uint32_t type) {
  switch (type) {
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
    case 7:
      return 2;
    case 5:
    case 6:
    case 8:
      return 4;
    default:
      return 0;
  }
}

std::uint32_t NiDataStreamFormatInfo::GetComponentType(std::uint32_t format) {
  const Row* row = RowOf(format);
  if (row == nullptr) return 0;
  return row->m_ucPacked ? T_UINT32 : row->m_uiType;
}

bool NiDataStreamFormatInfo::IsNormalized(std::uint32_t format) {
  const Row* row = RowOf(format);
  return row != nullptr && row->m_ucNormalized != 0;
}

bool NiDataStreamFormatInfo::IsSigned(std::uint32_t format) {
  const Row* row = RowOf(format);
  return row != nullptr && row->m_ucSigned != 0;
}

bool NiDataStreamFormatInfo::IsPacked(std::uint32_t format) {
  const Row* row = RowOf(format);
  return row != nullptr && row->m_ucPacked != 0;
}

bool NiDataStreamFormatInfo::IsLastFieldLiteral(std::uint32_t format) {
  const Row* row = RowOf(format);
  return row != nullptr && row->m_ucLastLiteral != 0;
}

std::uint32_t NiDataStreamFormatInfo::GetComponentCount(std::uint32_t format) {
  const Row* row = RowOf(format);
  if (row == nullptr || (format & 0xFF) == 0) return 0;
  return row->m_ucPacked ? 1 : CountOfLayout(row->m_ucLayout);
}

std::uint32_t NiDataStreamFormatInfo::GetComponentSize(std::uint32_t format) {
  const Row* row = RowOf(format);
  if (row == nullptr) return 0;
  return row->m_ucPacked ? 4 : GetTypeSize(row->m_uiType);
}

std::uint32_t NiDataStreamFormatInfo::GetPackedFieldCount(std::uint32_t format) {
  const Row* row = RowOf(format);
  if (row == nullptr || !row->m_ucPacked) return 0;
  return CountOfLayout(row->m_ucLayout);
}

std::uint32_t NiDataStreamFormatInfo::GetPackedFieldBits(std::uint32_t format, std::uint32_t field) {
  if (field >= GetPackedFieldCount(format)) return 0;
  return (RowOf(format)->m_uiType >> (8 * field)) & 0xFF;
}

std::uint32_t NiDataStreamFormatInfo::GetFormatSize(std::uint32_t format) {
  const Row* row = RowOf(format);
  if (row == nullptr) return 0;
  if (row->m_ucPacked) return 4;
  return GetComponentSize(format) * GetComponentCount(format);
}

std::uint32_t NiDataStreamFormatInfo::GetFormatOfIndex(std::uint32_t index) {
  if (index == 0 || index >= kFormatCount) return 0;
  const Row& row = Table()[index];
  const std::uint32_t size = row.m_ucPacked ? 4 : GetTypeSize(row.m_uiType);
  const std::uint32_t count = row.m_ucPacked ? 1 : CountOfLayout(row.m_ucLayout);
  return count << 16 | size << 8 | index;
}

const char* NiDataStreamFormatInfo::GetFormatName(std::uint32_t format, char* buffer, std::uint32_t size) {
  if (buffer == nullptr || size == 0) return "";
  const Row* row = RowOf(format);
  if (row != nullptr && row->m_pcName != nullptr && GetFormatOfIndex(format & 0xFF) == format) {
    std::snprintf(buffer, size, "%s", row->m_pcName);
  } else {
    std::snprintf(buffer, size, "CustomFormat:%Xh", format);
  }
  return buffer;
}
