#pragma once
// Legacy line geometry: line segments through the vertices of its
// NiLinesData, which says per vertex whether it joins the next one.
#include <cstdint>

#include "engine/main/geometry/NiGeometry.h"

class NiLines : public NiGeometry {
  NiDeclareType

      public : NiLines() = default;
  ~NiLines() override = default;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override { NiGeometry::LoadBinary(stream); }
  void ResolveLinks(NiObjectStream& stream) override { NiGeometry::ResolveLinks(stream); }
  bool RegisterForSave(NiObjectStream& stream) override { return NiGeometry::RegisterForSave(stream); }
  void SaveBinary(NiObjectStream& stream) override { NiGeometry::SaveBinary(stream); }
  bool IsEqualTo(const NiObject* other) const override { return NiGeometry::IsEqualTo(other); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiLinesPtr = NiPointer<NiLines>;
