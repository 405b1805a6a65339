#pragma once
// The morph targets of a morphing mesh: per target a vertex set, a name
// and, after loading an older file, the target's weight keys.
//
// Files of 10.1.0.104 and later store per target its name (a string-table
// index from 20.1.0.1, inline text before), a float (up to 20.1.0.2) and
// the vertices. Older files store per target a float key curve of weights
// and the vertices, and the targets are named "MT %d" by index; their
// weight keys are kept in an NiFloatData for the target's interpolator.
// The writer mirrors the current read.
#include <cstdint>

#include "engine/animation/NiFloatData.h"
#include "engine/main/object/NiObject.h"
#include "engine/math/NiPoint3.h"
#include "engine/system/NiFixedString.h"

class NiMorphData : public NiObject {
  NiDeclareType

      public : class MorphTarget {
   public:
    NiPoint3* m_pkTargetVerts = nullptr;
    NiFixedString m_kName;
    float m_fLegacyWeight = 0.0f;
    NiFloatDataPtr m_spLegacyKeys;
  };

  NiMorphData() = default;
  ~NiMorphData() override;

  std::uint32_t GetNumTargets() const { return m_uiNumTargets; }
  std::uint32_t GetNumVertsPerTarget() const { return m_uiNumVertsPerTarget; }
  bool GetRelativeTargets() const { return m_bRelativeTargets; }
  const MorphTarget* GetTarget(std::uint32_t index) const {
    return index < m_uiNumTargets ? &m_pkTargets[index] : nullptr;
  }
  NiPoint3* GetTargetVerts(std::uint32_t index) const {
    return index < m_uiNumTargets ? m_pkTargets[index].m_pkTargetVerts : nullptr;
  }
  const NiFixedString* GetTargetName(std::uint32_t index) const {
    return index < m_uiNumTargets ? &m_pkTargets[index].m_kName : nullptr;
  }
  // Replaces every target: `targets` sets of `vertsPerTarget` vertices
  // (copied), unnamed.
  bool SetTargets(std::uint32_t targets, std::uint32_t vertsPerTarget, bool relative);
  void SetTargetName(std::uint32_t index, const char* name);

  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The counts and the flag only.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  void FreeTargets();

  std::uint32_t m_uiNumTargets = 0;
  std::uint32_t m_uiNumVertsPerTarget = 0;
  MorphTarget* m_pkTargets = nullptr;
  bool m_bRelativeTargets = false;
};

using NiMorphDataPtr = NiPointer<NiMorphData>;
