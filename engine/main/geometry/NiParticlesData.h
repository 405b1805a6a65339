#pragma once
// Legacy particle data: per-particle radii, sizes and rotations (as
// quaternions in older files, as angles and axes in newer ones).
#include <cstdint>

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/math/NiQuaternion.h"

class NiParticlesData : public NiGeometryData {
  NiDeclareType

      public : NiParticlesData();
  ~NiParticlesData() override;

  std::uint16_t GetActiveParticleCount() const { return m_usActiveParticles; }
  void SetActiveParticleCount(std::uint16_t count) { m_usActiveParticles = count; }
  const float* GetRadii() const { return m_pfRadii; }
  const float* GetSizes() const { return m_pfSizes; }
  const NiQuaternion* GetRotations() const { return m_pkRotations; }
  const float* GetRotationAngles() const { return m_pfRotationAngles; }
  const NiPoint3* GetRotationAxes() const { return m_pkRotationAxes; }
  // Copies per-particle values for the current vertex count (null: none).
  void SetParticleData(const float* radii, const float* sizes, const float* angles, const NiPoint3* axes);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  void FreeParticleArrays();

  float* m_pfRadii = nullptr;
  float* m_pfSizes = nullptr;
  NiQuaternion* m_pkRotations = nullptr;
  float* m_pfRotationAngles = nullptr;
  NiPoint3* m_pkRotationAxes = nullptr;
  std::uint16_t m_usActiveParticles = 0;
};

using NiParticlesDataPtr = NiPointer<NiParticlesData>;
