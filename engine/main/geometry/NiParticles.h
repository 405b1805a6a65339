#pragma once
// Legacy particle geometry: a geometry object without triangles whose data
// is an NiParticlesData. Files also name it "NiAutoNormalParticles".
#include <cstdint>

#include "engine/main/geometry/NiGeometry.h"

class NiParticles : public NiGeometry {
  NiDeclareType

      public : NiParticles() = default;
  ~NiParticles() override = default;

  void LoadBinary(NiObjectStream& stream) override { NiGeometry::LoadBinary(stream); }
  void ResolveLinks(NiObjectStream& stream) override { NiGeometry::ResolveLinks(stream); }
  bool RegisterForSave(NiObjectStream& stream) override { return NiGeometry::RegisterForSave(stream); }
  void SaveBinary(NiObjectStream& stream) override { NiGeometry::SaveBinary(stream); }
  bool IsEqualTo(const NiObject* other) const override { return NiGeometry::IsEqualTo(other); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiParticlesPtr = NiPointer<NiParticles>;
