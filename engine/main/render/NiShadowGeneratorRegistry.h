#pragma once
// The one shadow-generator registry of the process: it knows every shadow
// generator, keeps the active ones within a limit, pools the shadow maps
// generators give back, holds the shadow techniques with the current one,
// and switches shadows on or off for all generators at once. While it
// exists it is the shadow library behind the dynamic effects' generator
// hooks.
#include <cstdint>

#include "engine/main/render/NiShadowGenerator.h"
#include "engine/main/render/NiShadowMap.h"
#include "engine/main/render/NiShadowTechnique.h"
#include "engine/main/scene/NiShadowGeneratorHooks.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiTPointerList.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiShadowGeneratorRegistry : public NiMemObject, public NiShadowGeneratorHooks {
 public:
  static constexpr std::uint32_t DEFAULT_MAX_ACTIVE = 8;

  // Makes the registry (replacing none that exists) and installs it as the
  // effects' generator hooks; Destroy removes both.
  static NiShadowGeneratorRegistry* Create(std::uint32_t maxActive = DEFAULT_MAX_ACTIVE);
  static void Destroy();
  static NiShadowGeneratorRegistry* Get() { return ms_pkRegistry; }

  // Registers the generator with its owner and the registry; an active
  // generator joins the active list when there is room and its light is
  // on, otherwise it is switched off; the current technique takes it on.
  // False without a registry.
  static bool AddGenerator(NiShadowGenerator* generator);
  // Gives back the generator's maps and forgets it. False without a
  // registry.
  static bool RemoveGenerator(NiShadowGenerator* generator);

  // Adds the generator to, or removes it from, the active list; false when
  // activating with the list full.
  bool SetGeneratorActive(NiShadowGenerator* generator, bool active);
  // Switches every generator on or off (nothing when already so, or when
  // switching on without support).
  void SetAllActive(bool active, bool keepMaps = false);
  bool GetAllActive() const { return m_bGlobalState; }
  // Shadows are supported when both capability values are at least 2;
  // otherwise every generator is switched off and the result is false.
  bool CheckSupport(std::uint16_t vertexShaderVersion, std::uint16_t pixelShaderVersion);
  bool IsSupported() const { return m_bSupported; }
  // Marks the maps of every active generator dirty (after a device reset).
  void MarkActiveMapsDirty();
  // Empties the views of the map's render clicks and pools the map.
  void ReleaseShadowMap(NiShadowMap* map);

  std::uint32_t GetMaxActiveGenerators() const { return m_uiMaxActive; }
  void SetMaxActiveGenerators(std::uint32_t count) { m_uiMaxActive = count; }
  std::uint32_t GetGeneratorCount() const { return m_kGenerators.GetSize(); }
  std::uint32_t GetActiveGeneratorCount() const { return m_kActive.GetSize(); }
  NiShadowGenerator* GetActiveGenerator(std::uint32_t index) const { return m_kActive.GetAt(index); }
  bool IsRegistered(const NiShadowGenerator* generator) const {
    return m_kGenerators.FindPos(generator) != nullptr;
  }
  // The pooled maps of a kind, most recently released first.
  const NiTPointerList<NiShadowMap>& GetPool(NiShadowMap::Kind kind) const {
    return kind == NiShadowMap::KIND_CUBE ? m_kCubePool : m_k2DPool;
  }
  // Takes the most recently pooled map of the kind (the caller gets the
  // pool's use); null when the pool is empty.
  NiShadowMap* TakePooledMap(NiShadowMap::Kind kind);

  // The techniques; -1 as the current index means none.
  std::int32_t AddTechnique(NiShadowTechnique* technique);
  void SetCurrentTechnique(std::int32_t index);
  NiShadowTechnique* GetCurrentTechnique() const;

  // NiShadowGeneratorHooks.
  void SetOwner(NiObject* generator, NiDynamicEffect* owner) override;
  void SetSwitch(NiObject* generator, bool on) override;
  bool AddToRegistry(NiObject* generator) override;
  void RemoveFromRegistry(NiObject* generator) override;

 private:
  explicit NiShadowGeneratorRegistry(std::uint32_t maxActive);
  ~NiShadowGeneratorRegistry() override;
  // Unordered removal: the last element takes the removed one's place.
  static void RemoveUnordered(NiTPrimitiveArray<NiShadowGenerator*>& array,
                              const NiShadowGenerator* generator);

  // Every registered generator (the registry holds a use of each).
  NiTPointerList<NiShadowGenerator> m_kGenerators;
  NiTPrimitiveArray<NiShadowGenerator*> m_kActive{4};
  std::uint32_t m_uiMaxActive;
  bool m_bGlobalState = true;
  bool m_bSupported = true;
  // Pools of released maps (a use of each is held).
  NiTPointerList<NiShadowMap> m_k2DPool;
  NiTPointerList<NiShadowMap> m_kCubePool;
  NiTPrimitiveArray<NiShadowTechnique*> m_kTechniques{1};
  std::int32_t m_iCurrentTechnique = -1;

  static NiShadowGeneratorRegistry* ms_pkRegistry;
};
