#pragma once
// Extra data holding an opaque block of bytes.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiBinaryExtraData : public NiExtraData {
  NiDeclareType

      public : NiBinaryExtraData() = default;
  ~NiBinaryExtraData() override;

  std::uint32_t GetSize() const { return m_uiSize; }
  const void* GetData() const { return m_pcBinaryData; }
  // Copies `size` bytes (none: the block is dropped).
  void SetData(const void* data, std::uint32_t size);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  char* m_pcBinaryData = nullptr;
  std::uint32_t m_uiSize = 0;
};

using NiBinaryExtraDataPtr = NiPointer<NiBinaryExtraData>;
