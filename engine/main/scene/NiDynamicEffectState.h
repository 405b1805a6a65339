#pragma once
// The dynamic effects that reach an object: the lights, sorted by effect
// index without duplicates, the projected lights and projected shadows in
// the same way, one environment map and one fog map. The scene graph
// passes it down from parents to children; list nodes do not hold uses of
// the effects.
#include <cstdint>

#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiDynamicEffect;

class NiDynamicEffectState : public NiRefObject {
 public:
  // Texture effects are sorted by their texture type, which only their own
  // class knows; it installs this query (0 projected light, 1 projected
  // shadow, 2 environment map, 3 fog map).
  using TextureTypeQuery = std::uint32_t (*)(const NiDynamicEffect* effect);

  struct ListItem {
    ListItem* m_pkNext;
    NiDynamicEffect* m_pkEffect;
  };

  NiDynamicEffectState() = default;
  ~NiDynamicEffectState() override;
  NiDynamicEffectState(const NiDynamicEffectState&) = delete;
  NiDynamicEffectState& operator=(const NiDynamicEffectState&) = delete;

  void Add(NiDynamicEffect* effect);
  void Remove(NiDynamicEffect* effect);
  // A new state with the same lists and single effects.
  NiDynamicEffectState* Copy() const;

  bool HasTextureEffects() const { return m_bHasTextureEffects; }
  const ListItem* GetLights() const { return m_pkLights; }
  const ListItem* GetProjectedLights() const { return m_pkProjLights; }
  const ListItem* GetProjectedShadows() const { return m_pkProjShadows; }
  NiDynamicEffect* GetEnvironmentMap() const { return m_pkEnvironmentMap; }
  NiDynamicEffect* GetFogMap() const { return m_pkFogMap; }
  std::uint32_t GetLightCount() const;

  static void SetTextureTypeQuery(TextureTypeQuery query) { ms_pfnTextureType = query; }

 private:
  static void Insert(ListItem*& head, NiDynamicEffect* effect);
  static void RemoveFrom(ListItem*& head, const NiDynamicEffect* effect);
  static void CopyList(const ListItem* from, ListItem*& to);
  static void FreeList(ListItem*& head);
  void UpdateFlag();

  bool m_bHasTextureEffects = false;
  ListItem* m_pkLights = nullptr;
  ListItem* m_pkProjLights = nullptr;
  ListItem* m_pkProjShadows = nullptr;
  NiDynamicEffect* m_pkEnvironmentMap = nullptr;
  NiDynamicEffect* m_pkFogMap = nullptr;

  static TextureTypeQuery ms_pfnTextureType;
};

using NiDynamicEffectStatePtr = NiPointer<NiDynamicEffectState>;
