#pragma once
// The lights and texture effects that affect one object, grouped by kind
// so that the renderer finds each quickly: the lights, the projected lights
// and the projected shadows in lists sorted by the effects' indices (no
// index twice), and at most one environment map and one fog map. The set
// does not hold uses of its effects.
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiDynamicEffect;
class NiTextureEffect;

class NiEffectSet : public NiRefObject {
 public:
  struct Node : public NiMemObject {
    Node* m_pkNext = nullptr;
    NiDynamicEffect* m_pkEffect = nullptr;
  };

  NiEffectSet() = default;
  ~NiEffectSet() override;
  NiEffectSet(const NiEffectSet&) = delete;
  NiEffectSet& operator=(const NiEffectSet&) = delete;

  // Lights (type codes 0 to 7) go into the light list; texture effects by
  // their texture type into their list or slot, which sets the flag.
  void Add(NiDynamicEffect* effect);
  // Takes the effect out; afterwards the flag tells whether any texture
  // effect is left.
  void Remove(NiDynamicEffect* effect);
  // A new set with the same lists, slots and flag; null when memory runs
  // out.
  NiEffectSet* Copy() const;

  bool HasTextureEffects() const { return m_bHasTextureEffects; }
  const Node* GetLights() const { return m_pkLights; }
  const Node* GetProjectedLights() const { return m_pkProjLights; }
  const Node* GetProjectedShadows() const { return m_pkProjShadows; }
  NiTextureEffect* GetEnvironmentMap() const { return m_pkEnvironmentMap; }
  NiTextureEffect* GetFogMap() const { return m_pkFogMap; }
  static std::uint32_t CountNodes(const Node* head);

 private:
  static void Insert(Node*& head, NiDynamicEffect* effect);
  static void RemoveFrom(Node*& head, const NiDynamicEffect* effect);
  static bool CopyList(const Node* source, Node*& destination);
  static void FreeList(Node*& head);

  bool m_bHasTextureEffects = false;
  Node* m_pkLights = nullptr;
  Node* m_pkProjLights = nullptr;
  Node* m_pkProjShadows = nullptr;
  NiTextureEffect* m_pkEnvironmentMap = nullptr;
  NiTextureEffect* m_pkFogMap = nullptr;
};

using NiEffectSetPtr = NiPointer<NiEffectSet>;
