#pragma once
// The shadow generator a light carries: it knows its owner light, whether
// it is active, and, through callbacks the shadow technique installs, the
// shadow maps it draws. It collects the render objects its shadows touch
// (those below the light's affected and excluded nodes and below its own
// extra nodes) so that their materials are rebuilt when its state changes.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/system/NiTPointerList.h"

class NiAVObject;
class NiDynamicEffect;
class NiNode;
class NiRenderObject;
class NiShadowMap;

class NiShadowGenerator : public NiObject {
  NiDeclareType

      public :
      // Flag bits.
      static constexpr std::uint16_t MAPS_DIRTY = 0x1;
  static constexpr std::uint16_t DEACTIVATED = 0x2;
  static constexpr std::uint16_t KEEP_MAPS_STATE = 0x4;
  static constexpr std::uint16_t ACTIVE = 0x8;

  using ShadowMapCountCallback = std::uint32_t (*)(const NiShadowGenerator* generator);
  using ShadowMapCallback = NiShadowMap* (*)(const NiShadowGenerator* generator, std::uint32_t index);
  using DeactivationCallback = void (*)(NiShadowGenerator* generator);
  using NodeList = NiTPointerList<NiNode>;
  using RenderObjectList = NiTPointerList<NiRenderObject>;

  NiShadowGenerator() = default;
  ~NiShadowGenerator() override;

  NiDynamicEffect* GetOwner() const { return m_pkOwner; }
  void SetOwner(NiDynamicEffect* owner) { m_pkOwner = owner; }
  std::uint16_t GetFlags() const { return m_uFlags; }
  bool GetActive() const { return (m_uFlags & ACTIVE) != 0; }
  bool GetMapsDirty() const { return (m_uFlags & MAPS_DIRTY) != 0; }
  bool GetKeepMapsState() const { return (m_uFlags & KEEP_MAPS_STATE) != 0; }
  void SetKeepMapsState(bool keep) { SetBit(keep, KEEP_MAPS_STATE); }

  // Switches the generator on or off through the registry: false without
  // an owner, when the owner's light is off (switching on), without a
  // registry, or when the registry refuses. On deactivation without
  // `keepMaps` the maps go back to their pools; with `refreshObjects` the
  // affected render objects are told. Either way the owner's type code
  // follows the active bit (3 more while active).
  bool SetActive(bool active, bool refreshObjects = true, bool keepMaps = false);
  // Marks every face of every map for re-rendering.
  void MarkMapsDirty();
  // Gives every map back to its pool (marking it dirty unless the maps'
  // state is kept), runs the deactivation callback and refreshes the
  // affected render objects.
  void ReleaseMaps();
  // Empties the list, then appends the render objects below the owner's
  // affected and excluded nodes and below the extra nodes.
  void CollectRenderObjects(RenderObjectList& objects) const;
  // Makes every collected render object rebuild its material.
  void RefreshRenderObjects();
  // Whether the object lies below one of the extra nodes.
  bool IsBelowExtraNodes(const NiRenderObject* object) const;

  // Nodes whose render objects are refreshed too; the generator holds a
  // use of each, so that a refresh never meets a node already gone.
  void AttachExtraNode(NiNode* node);
  void DetachExtraNode(NiNode* node);
  const NodeList& GetExtraNodes() const { return m_kExtraNodes; }

  void SetCallbacks(ShadowMapCountCallback count, ShadowMapCallback map, DeactivationCallback deactivation);
  // The technique's own data for the callbacks.
  void* GetExtraData() const { return m_pvExtraData; }
  void SetExtraData(void* data) { m_pvExtraData = data; }
  std::uint32_t GetShadowMapCount() const;
  NiShadowMap* GetShadowMap(std::uint32_t index) const;

  void AddDebugStrings(NiDebugStringList* strings) const override;

 private:
  void SetBit(bool on, std::uint16_t mask) {
    m_uFlags = static_cast<std::uint16_t>(on ? (m_uFlags | mask) : (m_uFlags & ~mask));
  }
  void AdjustOwnerType();
  static void AppendRenderObjects(const NiNode* node, RenderObjectList& objects);

  std::uint16_t m_uFlags = ACTIVE;
  NiDynamicEffect* m_pkOwner = nullptr;
  NodeList m_kExtraNodes;
  ShadowMapCountCallback m_pfnMapCount = nullptr;
  ShadowMapCallback m_pfnMap = nullptr;
  DeactivationCallback m_pfnDeactivation = nullptr;
  void* m_pvExtraData = nullptr;
};

using NiShadowGeneratorPtr = NiPointer<NiShadowGenerator>;
