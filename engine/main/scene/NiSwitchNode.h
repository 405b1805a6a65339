#pragma once
// A node that shows one of its children (or none): only the child at the
// active index takes part in culling. Removing children keeps the index
// valid (-1 when it names no child any more).
#include <cstdint>

#include "engine/main/scene/NiNode.h"

class NiSwitchNode : public NiNode {
  NiDeclareType

      public : NiSwitchNode() = default;
  ~NiSwitchNode() override = default;

  std::int32_t GetIndex() const { return m_iIndex; }
  // Not checked: an index that names no child shows nothing.
  void SetIndex(std::int32_t index) { m_iIndex = index; }
  std::uint16_t GetSwitchFlags() const { return m_usSwitchFlags; }
  void SetSwitchFlags(std::uint16_t flags) { m_usSwitchFlags = flags; }
  // The active child, or null.
  NiAVObject* GetActiveChild() const;

  NiAVObjectPtr DetachChild(NiAVObject* child) override;
  NiAVObjectPtr DetachChildAt(std::uint32_t index) override;
  void Cull(NiCullingProcess& culler) override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  // The node's member copy into `destination`: the node members, then the
  // switch flags and the active index.
  void CopyInto(NiSwitchNode* destination, NiCloneContext& context);
  void ValidateIndex();

  std::uint16_t m_usSwitchFlags = 0;
  std::int32_t m_iIndex = -1;
};

using NiSwitchNodePtr = NiPointer<NiSwitchNode>;
