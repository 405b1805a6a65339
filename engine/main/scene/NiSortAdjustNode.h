#pragma once
// A node that marks the objects of its subtree that become visible so that
// the alpha accumulator draws them at once instead of sorting them (mode
// SORTING_OFF), or lets them be sorted (SORTING_INHERIT).
#include <cstdint>

#include "engine/main/scene/NiNode.h"

class NiSortAdjustNode : public NiNode {
  NiDeclareType

      public : enum SortingMode : std::int32_t {
        SORTING_INHERIT = 0,
        SORTING_OFF = 1
      };

  NiSortAdjustNode() = default;
  ~NiSortAdjustNode() override = default;

  std::int32_t GetSortingMode() const { return m_eSortingMode; }
  void SetSortingMode(std::int32_t mode) { m_eSortingMode = mode; }

  void Cull(NiCullingProcess& culler) override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  // Modes of 2 and above load as SORTING_INHERIT.
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  std::int32_t m_eSortingMode = SORTING_INHERIT;
};

using NiSortAdjustNodePtr = NiPointer<NiSortAdjustNode>;
