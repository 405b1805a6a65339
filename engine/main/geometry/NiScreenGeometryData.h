#pragma once
// The data of screen geometry: after the triangle-list data, a
// pixel-accurate flag and a sparse list of screen elements (2D polygons
// with colours and texture coordinates). The element records come from the
// process-wide ScreenElementPool.
#include <cstdint>

#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/ScreenElementPool.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiScreenGeometryData : public NiTriShapeData {
  NiDeclareType

      public : using Element = ScreenElementPool::Element;

  NiScreenGeometryData() = default;
  ~NiScreenGeometryData() override;

  bool GetPixelAccurate() const { return m_bPixelAccurate; }
  void SetPixelAccurate(bool accurate) { m_bPixelAccurate = accurate; }

  // Appends an element with copies of the arrays (null colours or
  // texture coordinates: none; positions are required); its slot, or -1
  // when it cannot be had.
  std::int32_t AddElement(std::uint16_t vertices, const NiPoint2* positions, const NiColorA* colors,
                          std::uint16_t textureSets, const NiPoint2* textures);
  // Returns the element's record to the pool and empties its slot.
  bool RemoveElement(std::uint32_t slot);
  // Slots and the non-empty ones among them.
  std::uint32_t GetElementSlots() const { return m_kElements.GetSize(); }
  std::uint32_t GetElementCount() const { return m_kElements.GetCount(); }
  const Element* GetElement(std::uint32_t slot) const { return m_kElements.GetAt(slot); }

  // After the triangle data: the flag, the slot count and per slot a
  // vertex count (0: empty), optional positions and colours, the texture
  // set count and the coordinates.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  void RemoveAllElements();

  bool m_bPixelAccurate = false;
  NiTPrimitiveArray<Element*> m_kElements{4};
};

using NiScreenGeometryDataPtr = NiPointer<NiScreenGeometryData>;
