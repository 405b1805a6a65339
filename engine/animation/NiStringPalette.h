#pragma once
// A stored block of characters: texts addressed by byte offsets. Sequence
// data of older files name their targets through one. Stored after the
// NiObject part as a length, that many bytes and the used length; a saved
// palette is trimmed to its used part.
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiStringPalette : public NiObject {
  NiDeclareType

      public : NiStringPalette() = default;
  ~NiStringPalette() override;

  const char* GetBasePointer() const { return m_pcBuffer; }
  std::uint32_t GetAllocatedSize() const { return m_uiAllocatedSize; }
  std::uint32_t GetEndOfBuffer() const { return m_uiEndOfBuffer; }
  // The text at a byte offset (terminated inside the used part), or null.
  const char* GetText(std::uint32_t offset) const;
  // Replaces the buffer by `allocated` bytes whose first `used` come from
  // `text`.
  void SetBuffer(const char* text, std::uint32_t used, std::uint32_t allocated);

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  char* m_pcBuffer = nullptr;
  std::uint32_t m_uiAllocatedSize = 0;
  std::uint32_t m_uiEndOfBuffer = 0;
};

using NiStringPalettePtr = NiPointer<NiStringPalette>;
