#pragma once
// A compact description of a generated GPU program: an identifier text
// and four 32-bit words of packed bit fields. Its key text finds the
// program in a program cache.
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemObject.h"

class NiGPUProgramDescriptor : public NiMemObject {
 public:
  static constexpr std::uint32_t kWordCount = 4;
  static constexpr std::uint32_t kKeyLength = 35;

  explicit NiGPUProgramDescriptor(const char* identifier) : m_kIdentifier(identifier) {}
  virtual ~NiGPUProgramDescriptor() = default;

  const NiFixedString& GetIdentifier() const { return m_kIdentifier; }
  std::uint32_t GetWord(std::uint32_t word) const { return word < kWordCount ? m_auiWords[word] : 0; }
  void SetWord(std::uint32_t word, std::uint32_t value) {
    if (word < kWordCount) m_auiWords[word] = value;
  }

  // The four words as "%.8X-%.8X-%.8X-%.8X" within `size` bytes (cut to
  // fit, always terminated); true.
  bool GenerateKey(char* buffer, std::uint32_t size) const;

 protected:
  // A field of `width` bits from bit `first` of a word.
  std::uint32_t GetBits(std::uint32_t word, std::uint32_t first, std::uint32_t width) const {
    return (m_auiWords[word] >> first) & Mask(width);
  }
  void SetBits(std::uint32_t word, std::uint32_t first, std::uint32_t width, std::uint32_t value) {
    const std::uint32_t mask = Mask(width) << first;
    m_auiWords[word] = (m_auiWords[word] & ~mask) | ((value << first) & mask);
  }
  static std::uint32_t Mask(std::uint32_t width) { return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u); }

  NiFixedString m_kIdentifier;
  std::uint32_t m_auiWords[kWordCount] = {};
};
