#pragma once
// The key of a material state and of a GPU program: an identifier (an
// interned text compared by identity) and four 32-bit words of bit fields
// whose meaning the material defines. Equal descriptors have the same
// identifier and the same four words.
#include <cstdint>

#include "engine/main/shader/NiGPUProgramDescriptor.h"
#include "engine/system/NiFixedString.h"

class NiMaterialDescriptor : public NiGPUProgramDescriptor {
 public:
  // The program name is "%.8X-%.8X-%.8X-%.8X" of the words.
  static constexpr std::uint32_t kNameBufferSize = 48;

  NiMaterialDescriptor() : NiGPUProgramDescriptor(nullptr) {}
  NiMaterialDescriptor(const NiMaterialDescriptor& other) : NiGPUProgramDescriptor(nullptr) { *this = other; }
  NiMaterialDescriptor& operator=(const NiMaterialDescriptor& other) {
    m_kIdentifier = other.m_kIdentifier;
    for (std::uint32_t i = 0; i < kWordCount; ++i) m_auiWords[i] = other.m_auiWords[i];
    return *this;
  }
  ~NiMaterialDescriptor() override = default;

  void SetIdentifier(const NiFixedString& identifier) { m_kIdentifier = identifier; }
  // An empty identifier and zero words.
  void Clear();

  bool operator==(const NiMaterialDescriptor& other) const;
  bool operator!=(const NiMaterialDescriptor& other) const { return !(*this == other); }

  // h = w0, then h = h * 33 + w for w1, w2, w3 (unsigned 32-bit); the
  // bucket is h mod 37. The identifier takes no part.
  std::uint32_t Hash37() const;
  // The program name of the words into a buffer of 48 characters.
  void GetProgramName(char (&buffer)[kNameBufferSize]) const { GenerateKey(buffer, kNameBufferSize); }
};
