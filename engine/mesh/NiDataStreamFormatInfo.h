#pragma once
// The process-wide table of element formats. A format word holds the
// format index in bits 0-7, the size of one component in bits 8-15 and the
// component count in bits 16-23; a packed format counts as one component of
// 4 bytes. Rows 1 to 56 follow one rule (1 + 4 x group + count - 1 over the
// groups INT8 ... FLOAT32), rows 57 to 62 are the packed and BGRA formats.
#include <cstdint>

class NiDataStreamFormatInfo {
 public:
  enum ComponentType : std::uint32_t {
    T_INT8 = 1,
    T_UINT8 = 2,
    T_INT16 = 3,
    T_UINT16 = 4,
    T_INT32 = 5,
    T_UINT32 = 6,
    T_FLOAT16 = 7,
    T_FLOAT32 = 8,
  };

  // The word for types 1..8 and counts 1..4 (the normalised flag is ignored
  // for the float types); 0 otherwise.
  static std::uint32_t MakeFormat(std::uint32_t type, std::uint32_t count, bool normalized);
  // "INT8" ... "FLOAT32", "UNKNOWN" for any other number.
  static const char* GetTypeName(std::uint32_t type);
  static std::uint32_t GetTypeSize(std::uint32_t type);

  static std::uint32_t GetComponentType(std::uint32_t format);
  static bool IsNormalized(std::uint32_t format);
  static bool IsSigned(std::uint32_t format);
  static bool IsPacked(std::uint32_t format);
  static bool IsLastFieldLiteral(std::uint32_t format);
  static std::uint32_t GetComponentCount(std::uint32_t format);
  static std::uint32_t GetComponentSize(std::uint32_t format);
  static std::uint32_t GetPackedFieldCount(std::uint32_t format);
  // The bit width of packed field `field` (0 for unpacked formats).
  static std::uint32_t GetPackedFieldBits(std::uint32_t format, std::uint32_t field);
  static std::uint32_t GetFormatSize(std::uint32_t format);
  // The full word of a format index (0 for index 0 or above 62).
  static std::uint32_t GetFormatOfIndex(std::uint32_t index);
  // "F_FLOAT32_3" and so on; "CustomFormat:%Xh" for any other word, written
  // into `buffer` of `size` bytes.
  static const char* GetFormatName(std::uint32_t format, char* buffer, std::uint32_t size);

  static constexpr std::uint32_t kFormatCount = 63;
};
