#pragma once
// Extra data the renderers create for their own use (never loaded from
// files): three arrays of 8-byte elements, each with a capacity and a used
// count. It is neither saved nor copied with its owner.
#include <cstdint>

#include "engine/main/object/NiExtraData.h"

class NiSCMExtraData : public NiExtraData {
  NiDeclareType

      public :
      // An array whose capacity is 0 is null.
      NiSCMExtraData(const NiFixedString& name, std::uint32_t capacity1, std::uint32_t capacity2,
                     std::uint32_t capacity3);
  ~NiSCMExtraData() override;

  bool IsStreamable() const override { return false; }
  bool IsCloneable() const override { return false; }

  // Array 1, 2 or 3: its elements (8 bytes each), capacity and used count.
  std::uint64_t* GetEntries(std::uint32_t array) const;
  std::uint32_t GetCapacity(std::uint32_t array) const;
  std::uint32_t GetUsed(std::uint32_t array) const;
  void SetUsed(std::uint32_t array, std::uint32_t used);

 private:
  std::uint32_t m_uiCapacity1;
  std::uint32_t m_uiCapacity3;
  std::uint32_t m_uiCapacity2;
  std::uint32_t m_uiUsed1 = 0;
  std::uint32_t m_uiUsed3 = 0;
  std::uint32_t m_uiUsed2 = 0;
  std::uint64_t* m_puiArray1 = nullptr;
  std::uint64_t* m_puiArray3 = nullptr;
  std::uint64_t* m_puiArray2 = nullptr;
};
