#pragma once
// A texture drawn in screen space as a list of rectangles: each places a
// part of the texture on the screen (six 16-bit values whose meaning the
// renderer that draws screen textures fixes) with a colour.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/math/NiColorA.h"

class NiScreenTexture : public NiObject {
  NiDeclareType

      public : struct ScreenRect {
    std::uint16_t m_usPixTop = 0;
    std::uint16_t m_usPixLeft = 0;
    std::uint16_t m_usPixWidth = 0;
    std::uint16_t m_usPixHeight = 0;
    std::uint16_t m_usTexTop = 0;
    std::uint16_t m_usTexLeft = 0;
    NiColorA m_kColor;

    bool operator==(const ScreenRect& other) const {
      return m_usPixTop == other.m_usPixTop && m_usPixLeft == other.m_usPixLeft &&
             m_usPixWidth == other.m_usPixWidth && m_usPixHeight == other.m_usPixHeight &&
             m_usTexTop == other.m_usTexTop && m_usTexLeft == other.m_usTexLeft && m_kColor == other.m_kColor;
    }
  };

  NiScreenTexture() = default;
  explicit NiScreenTexture(NiTexture* texture) : m_spTexture(texture) {}
  ~NiScreenTexture() override;

  // Appends a rectangle, doubling the capacity (1 from 0) when full; false
  // when the array cannot grow.
  bool AddRectangle(const ScreenRect& rect);
  std::uint32_t GetRectangleCount() const { return m_uiCount; }
  std::uint32_t GetRectangleCapacity() const { return m_uiCapacity; }
  const ScreenRect* GetRectangle(std::uint32_t index) const {
    return index < m_uiCount ? &m_pkRects[index] : nullptr;
  }
  void RemoveAllRectangles() { m_uiCount = 0; }

  NiTexture* GetTexture() const { return m_spTexture; }
  void SetTexture(NiTexture* texture) { m_spTexture = texture; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  // The rectangle count, each rectangle (six 16-bit values and four
  // colour floats) and the texture link.
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  bool Grow();

  ScreenRect* m_pkRects = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::uint32_t m_uiCount = 0;
  NiTexturePtr m_spTexture;
};

using NiScreenTexturePtr = NiPointer<NiScreenTexture>;
