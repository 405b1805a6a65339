// Shadow generators and their registry: routing to the technique by the
// owner light's kind, activation within the limit, the owner's type code,
// switching all shadows, support, dirty marks on the maps and their return
// to the pools, and the render objects a generator refreshes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/main/render/Ni3DRenderView.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiShadowGenerator.h"
#include "engine/main/render/NiShadowGeneratorRegistry.h"
#include "engine/main/render/NiShadowMap.h"
#include "engine/main/render/NiShadowTechnique.h"
#include "engine/main/render/NiTextureEffect.h"
#include "engine/main/scene/NiAmbientLight.h"
#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/scene/NiSpotLight.h"
#include "engine/main/shader/NiMaterial.h"

namespace enginetest {
namespace {

// Notes which handler took each generator.
class RecordingTechnique : public NiShadowTechnique {
 public:
  std::vector<std::string> m_kCalls;

 protected:
  NiShadowGenerator* AssignSpotLightGenerator(NiShadowGenerator* generator) override {
    m_kCalls.emplace_back("spot");
    return generator;
  }
  NiShadowGenerator* AssignPointLightGenerator(NiShadowGenerator* generator) override {
    m_kCalls.emplace_back("point");
    return generator;
  }
  NiShadowGenerator* AssignDirectionalLightGenerator(NiShadowGenerator* generator) override {
    m_kCalls.emplace_back("directional");
    return generator;
  }
};

// The maps a generator draws, reached through its extra data as a
// technique would.
struct MapSet {
  std::vector<NiShadowMapPtr> maps;
  int deactivations = 0;
};
std::uint32_t MapCount(const NiShadowGenerator* generator) {
  return static_cast<std::uint32_t>(static_cast<MapSet*>(generator->GetExtraData())->maps.size());
}
NiShadowMap* MapAt(const NiShadowGenerator* generator, std::uint32_t index) {
  auto* set = static_cast<MapSet*>(generator->GetExtraData());
  return index < set->maps.size() ? set->maps[index].Get() : nullptr;
}
void Deactivated(NiShadowGenerator* generator) {
  ++static_cast<MapSet*>(generator->GetExtraData())->deactivations;
}

class Mesh : public NiRenderObject {
  NiDeclareType
};
NiImplementType(Mesh, NiRenderObject);

class PlainMaterial : public NiMaterial {
 public:
  PlainMaterial() : NiMaterial(NiFixedString("ShadowTestsMaterial")) {}
  bool IsShaderCurrent(const NiShader*) const override { return true; }
  NiShader* GetCurrentShader(NiRenderObject*, const NiSkinInstance*, const NiPropertySet*,
                             std::uint32_t) override {
    return nullptr;
  }
  void UnloadShaders() override {}
};

class Shadows : public ::testing::Test {
 protected:
  Shadows() { registry = NiShadowGeneratorRegistry::Create(2); }
  ~Shadows() override { NiShadowGeneratorRegistry::Destroy(); }

  // A light of the kind carrying a new generator through the registry.
  template <typename Light>
  NiPointer<Light> LightWithGenerator(NiShadowGeneratorPtr& generator) {
    NiPointer<Light> light = new Light;
    generator = new NiShadowGenerator;
    generator->SetOwner(light);
    EXPECT_TRUE(NiShadowGeneratorRegistry::AddGenerator(generator));
    return light;
  }

  NiShadowGeneratorRegistry* registry;
};

TEST_F(Shadows, TheTechniqueTakesGeneratorsByTheirLightsKind) {
  NiPointer<RecordingTechnique> technique = new RecordingTechnique;
  registry->SetCurrentTechnique(registry->AddTechnique(technique));
  struct Case {
    const char* kind;
    std::function<NiDynamicEffect*()> make;
    const char* handler;
  };
  const Case cases[] = {
      {"ambient", [] { return new NiAmbientLight; }, nullptr},
      {"point", [] { return new NiPointLight; }, "point"},
      {"directional", [] { return new NiDirectionalLight; }, "directional"},
      {"spot", [] { return new NiSpotLight; }, "spot"},
      {"texture effect", [] { return new NiTextureEffect; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    technique->m_kCalls.clear();
    NiDynamicEffectPtr owner = c.make();
    NiShadowGeneratorPtr generator = new NiShadowGenerator;
    generator->SetOwner(owner);
    // Plain codes and shadow codes (3 more) of the lights route the same
    // way.
    EXPECT_EQ(technique->AssignShadowGenerator(generator), generator);
    if (c.handler != nullptr) {
      owner->SetShadowGenerator(generator);
      EXPECT_EQ(technique->AssignShadowGenerator(generator), generator);
    }
    const std::vector<std::string> expected =
        c.handler != nullptr ? std::vector<std::string>{c.handler, c.handler} : std::vector<std::string>{};
    EXPECT_EQ(technique->m_kCalls, expected);
    owner->SetShadowGenerator(nullptr);
  }
  // Registering routes through the current technique.
  technique->m_kCalls.clear();
  NiShadowGeneratorPtr generator;
  NiPointer<NiSpotLight> spot = LightWithGenerator<NiSpotLight>(generator);
  EXPECT_EQ(technique->m_kCalls, std::vector<std::string>{"spot"});
  EXPECT_EQ(spot->GetShadowGenerator(), generator);
  EXPECT_EQ(spot->GetEffectType(), NiDynamicEffect::SHADOWSPOT_LIGHT);
  // Without a current technique nothing is routed.
  registry->SetCurrentTechnique(-1);
  technique->m_kCalls.clear();
  NiShadowGeneratorPtr other;
  NiPointer<NiPointLight> point = LightWithGenerator<NiPointLight>(other);
  EXPECT_TRUE(technique->m_kCalls.empty());
}

TEST_F(Shadows, ActivationStopsAtTheLimitAndTheCodeFollows) {
  NiShadowGeneratorPtr a, b, c;
  NiPointer<NiPointLight> la = LightWithGenerator<NiPointLight>(a);
  NiPointer<NiDirectionalLight> lb = LightWithGenerator<NiDirectionalLight>(b);
  EXPECT_EQ(registry->GetActiveGeneratorCount(), 2u);
  // The third finds the list full and is switched off.
  NiPointer<NiSpotLight> lc = LightWithGenerator<NiSpotLight>(c);
  EXPECT_EQ(registry->GetGeneratorCount(), 3u);
  EXPECT_EQ(registry->GetActiveGeneratorCount(), 2u);
  EXPECT_FALSE(c->GetActive());
  EXPECT_EQ(lc->GetEffectType(), NiDynamicEffect::SPOT_LIGHT);
  // Activating while full fails and keeps the plain code.
  EXPECT_FALSE(c->SetActive(true));
  EXPECT_FALSE(c->GetActive());
  EXPECT_EQ(lc->GetEffectType(), NiDynamicEffect::SPOT_LIGHT);
  // Activating an active generator succeeds without the registry.
  registry->SetMaxActiveGenerators(0);
  EXPECT_TRUE(a->SetActive(true));
  EXPECT_EQ(la->GetEffectType(), NiDynamicEffect::SHADOWPOINT_LIGHT);
  registry->SetMaxActiveGenerators(2);
  // Room made by a deactivation lets the third in.
  EXPECT_TRUE(a->SetActive(false));
  EXPECT_EQ(la->GetEffectType(), NiDynamicEffect::POINT_LIGHT);
  EXPECT_TRUE(c->SetActive(true));
  EXPECT_EQ(lc->GetEffectType(), NiDynamicEffect::SHADOWSPOT_LIGHT);
  EXPECT_EQ(registry->GetActiveGeneratorCount(), 2u);
  // A light switched off cannot be activated; switching it off
  // deactivates its generator.
  lb->SetSwitch(false);
  EXPECT_FALSE(b->GetActive());
  EXPECT_EQ(lb->GetEffectType(), NiDynamicEffect::DIR_LIGHT);
  EXPECT_FALSE(b->SetActive(true));
  // A generator without an owner does nothing.
  NiShadowGeneratorPtr orphan = new NiShadowGenerator;
  EXPECT_FALSE(orphan->SetActive(false));
}

TEST_F(Shadows, SwitchingAllShadowsNeedsSupport) {
  NiShadowGeneratorPtr a, b;
  NiPointer<NiPointLight> la = LightWithGenerator<NiPointLight>(a);
  NiPointer<NiSpotLight> lb = LightWithGenerator<NiSpotLight>(b);
  registry->SetAllActive(false);
  EXPECT_FALSE(a->GetActive());
  EXPECT_FALSE(b->GetActive());
  EXPECT_EQ(registry->GetActiveGeneratorCount(), 0u);
  EXPECT_FALSE(registry->CheckSupport(2, 1));
  EXPECT_FALSE(registry->IsSupported());
  registry->SetAllActive(true);  // unsupported: nothing
  EXPECT_FALSE(registry->GetAllActive());
  EXPECT_FALSE(a->GetActive());
  EXPECT_TRUE(registry->CheckSupport(3, 2));
  registry->SetAllActive(true);
  EXPECT_TRUE(a->GetActive());
  EXPECT_TRUE(b->GetActive());
  EXPECT_EQ(lb->GetEffectType(), NiDynamicEffect::SHADOWSPOT_LIGHT);
  // A failed check switches everything off.
  EXPECT_FALSE(registry->CheckSupport(1, 3));
  EXPECT_FALSE(a->GetActive());
  EXPECT_FALSE(b->GetActive());
  EXPECT_EQ(la->GetEffectType(), NiDynamicEffect::POINT_LIGHT);
}

TEST_F(Shadows, ReleasedMapsAreMarkedDirtyAndPooled) {
  for (bool keepState : {false, true}) {
    SCOPED_TRACE(keepState ? "keeping the maps' state" : "marking the maps");
    NiShadowGeneratorPtr generator;
    NiPointer<NiPointLight> light = LightWithGenerator<NiPointLight>(generator);
    MapSet set;
    set.maps = {new NiShadowMap(NiShadowMap::KIND_CUBE), new NiShadowMap(NiShadowMap::KIND_2D)};
    Ni3DRenderViewPtr view = new Ni3DRenderView;
    NiPointer<Mesh> mesh = new Mesh;
    view->GetPVGeometry().Add(mesh);
    set.maps[1]->GetRenderClick()->SetRenderView(view);
    for (const NiShadowMapPtr& map : set.maps) {
      for (std::uint32_t face = 0; face < map->GetClickCount(); ++face) {
        map->GetRenderClick(face)->SetReleaseWord(77);
      }
    }
    generator->SetExtraData(&set);
    generator->SetCallbacks(&MapCount, &MapAt, &Deactivated);
    generator->SetKeepMapsState(keepState);

    EXPECT_TRUE(generator->SetActive(false, false, false));
    EXPECT_EQ(set.deactivations, 1);
    EXPECT_EQ(generator->GetMapsDirty(), !keepState);
    ASSERT_EQ(set.maps[0]->GetClickCount(), 6u);
    for (const NiShadowMapPtr& map : set.maps) {
      for (std::uint32_t face = 0; face < map->GetClickCount(); ++face) {
        EXPECT_EQ(map->GetRenderClick(face)->GetForceRender(), !keepState) << face;
        EXPECT_EQ(map->GetRenderClick(face)->GetReleaseWord(), 0u);
      }
    }
    EXPECT_EQ(view->GetPVGeometry().GetCount(), 0u);
    EXPECT_EQ(registry->GetPool(NiShadowMap::KIND_CUBE).GetHead(), set.maps[0]);
    EXPECT_EQ(registry->GetPool(NiShadowMap::KIND_2D).GetHead(), set.maps[1]);
    // The pool holds the maps after their owner lets go.
    NiShadowMap* pooled = set.maps[0];
    set.maps.clear();
    EXPECT_EQ(pooled->GetRefCount(), 1u);
    NiShadowMapPtr taken = registry->TakePooledMap(NiShadowMap::KIND_CUBE);
    EXPECT_EQ(taken, pooled);
    taken->DecRefCount();  // the pool's use, handed over
    generator->SetExtraData(nullptr);
    generator->SetCallbacks(nullptr, nullptr, nullptr);
  }
}

TEST_F(Shadows, ADeviceResetMarksTheActiveMapsDirty) {
  NiShadowGeneratorPtr active, idle;
  NiPointer<NiPointLight> la = LightWithGenerator<NiPointLight>(active);
  NiPointer<NiPointLight> lb = LightWithGenerator<NiPointLight>(idle);
  MapSet activeMaps, idleMaps;
  activeMaps.maps = {new NiShadowMap(NiShadowMap::KIND_2D)};
  idleMaps.maps = {new NiShadowMap(NiShadowMap::KIND_2D)};
  active->SetExtraData(&activeMaps);
  active->SetCallbacks(&MapCount, &MapAt, nullptr);
  idle->SetExtraData(&idleMaps);
  idle->SetCallbacks(&MapCount, &MapAt, nullptr);
  idle->SetKeepMapsState(true);
  EXPECT_TRUE(idle->SetActive(false, false, true));  // keeps its maps
  registry->MarkActiveMapsDirty();
  EXPECT_TRUE(activeMaps.maps[0]->GetRenderClick()->GetForceRender());
  EXPECT_FALSE(idleMaps.maps[0]->GetRenderClick()->GetForceRender());
  EXPECT_TRUE(registry->GetPool(NiShadowMap::KIND_2D).IsEmpty());
  active->SetCallbacks(nullptr, nullptr, nullptr);
  idle->SetCallbacks(nullptr, nullptr, nullptr);
}

TEST_F(Shadows, GeneratorsCollectAndRefreshTheRenderObjectsTheyTouch) {
  NiShadowGeneratorPtr generator;
  NiPointer<NiDirectionalLight> light = LightWithGenerator<NiDirectionalLight>(generator);
  NiNodePtr lit = new NiNode;
  NiNodePtr deeper = new NiNode;
  NiPointer<Mesh> a = new Mesh;
  NiPointer<Mesh> b = new Mesh;
  lit->AttachChild(a);
  lit->AttachChild(deeper);
  deeper->AttachChild(b);
  NiNodePtr excluded = new NiNode;
  NiPointer<Mesh> c = new Mesh;
  excluded->AttachChild(c);
  NiNodePtr extra = new NiNode;
  NiNodePtr extraChild = new NiNode;
  NiPointer<Mesh> d = new Mesh;
  extra->AttachChild(extraChild);
  extraChild->AttachChild(d);
  NiPointer<Mesh> outside = new Mesh;
  light->AttachAffectedNode(lit);
  light->AttachUnaffectedNode(excluded);
  generator->AttachExtraNode(extra);

  NiShadowGenerator::RenderObjectList objects;
  objects.AddTail(outside);
  generator->CollectRenderObjects(objects);
  std::vector<NiRenderObject*> found;
  for (auto p = objects.GetHeadPos(); p != nullptr; p = NiShadowGenerator::RenderObjectList::GetNextPos(p)) {
    found.push_back(NiShadowGenerator::RenderObjectList::Get(p));
  }
  EXPECT_EQ(found, (std::vector<NiRenderObject*>{a, b, c, d}));
  objects.RemoveAll();

  EXPECT_TRUE(generator->IsBelowExtraNodes(d));
  EXPECT_FALSE(generator->IsBelowExtraNodes(a));
  EXPECT_FALSE(generator->IsBelowExtraNodes(outside));

  // Refreshing asks every collected object to re-examine its material.
  NiPointer<PlainMaterial> material = new PlainMaterial;
  for (Mesh* mesh : {a.Get(), d.Get(), outside.Get()}) {
    ASSERT_TRUE(mesh->AddMaterial(material));
    mesh->GetMaterialInstance(0)->SetNeedsUpdate(NiMaterialInstance::UPDATE_NONE);
  }
  generator->RefreshRenderObjects();
  EXPECT_EQ(a->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
  EXPECT_EQ(d->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
  EXPECT_EQ(outside->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_NONE);
  light->DetachAllAffectedNodes();
}

TEST_F(Shadows, TheRegistryFollowsItsLights) {
  NiShadowGeneratorPtr generator;
  NiPointer<NiPointLight> light = LightWithGenerator<NiPointLight>(generator);
  EXPECT_TRUE(registry->IsRegistered(generator));
  EXPECT_EQ(generator->GetRefCount(), 3u);  // ours, the light's, the registry's
  light = nullptr;                          // the light takes its generator out of the registry
  EXPECT_EQ(registry->GetGeneratorCount(), 0u);
  EXPECT_EQ(registry->GetActiveGeneratorCount(), 0u);
  EXPECT_EQ(generator->GetRefCount(), 1u);
  EXPECT_EQ(generator->GetOwner(), nullptr);
  generator = nullptr;
  // Without a registry nothing is registered.
  NiShadowGeneratorRegistry::Destroy();
  NiShadowGeneratorPtr loose = new NiShadowGenerator;
  EXPECT_FALSE(NiShadowGeneratorRegistry::AddGenerator(loose));
  EXPECT_FALSE(NiShadowGeneratorRegistry::RemoveGenerator(loose));
  EXPECT_EQ(NiShadowGeneratorHooks::Get(), nullptr);
  registry = NiShadowGeneratorRegistry::Create(2);
  EXPECT_EQ(NiShadowGeneratorHooks::Get(), registry);
}

}  // namespace
}  // namespace enginetest
