// Dynamic effects and the four lights: defaults, affected and excluded
// nodes, world data, the spot cone, copies, the scene-file form, debug
// strings and the shadow-generator and renderer hand-offs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAmbientLight.h"
#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/scene/NiShadowGeneratorHooks.h"
#include "engine/main/scene/NiSpotLight.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

constexpr float kPi = 3.1415927f;

// A shadow generator as the shadow library would give one: a copyable,
// streamable engine object.
class TestShadowGenerator : public NiObject {
  NiDeclareType

      public : NiObject*
               CreateCopy(NiCloneContext& context) override {
    auto* copy = new TestShadowGenerator;
    RegisterCopy(context, copy);
    return copy;
  }
  void FixUpCopy(NiCloneContext& context) override {
    NiObject::FixUpCopy(context);
    ++m_iFixUps;
  }
  static NiObject* Create(const char**, std::uint32_t) { return new TestShadowGenerator; }
  int m_iFixUps = 0;
};
NiImplementType(TestShadowGenerator, NiObject);

// Records what the effects ask of the shadow library; the registry keeps a
// use of every generator it holds and attaches it to its owner.
class RecordingShadowHooks : public NiShadowGeneratorHooks {
 public:
  explicit RecordingShadowHooks(bool hasRegistry) : m_bRegistry(hasRegistry) { Install(this); }
  ~RecordingShadowHooks() override { Install(nullptr); }

  void SetOwner(NiObject* generator, NiDynamicEffect* owner) override {
    m_kCalls.push_back(owner != nullptr ? "owner" : "no owner");
    m_kOwner = owner;
    m_pkLastGenerator = generator;
  }
  void SetSwitch(NiObject*, bool on) override { m_kCalls.push_back(on ? "on" : "off"); }
  bool AddToRegistry(NiObject* generator) override {
    m_kCalls.push_back("add");
    if (!m_bRegistry) return false;
    m_kRegistry.emplace_back(generator);
    if (m_kOwner != nullptr) m_kOwner->SetShadowGenerator(generator);
    return true;
  }
  void RemoveFromRegistry(NiObject* generator) override {
    m_kCalls.push_back("remove");
    for (auto it = m_kRegistry.begin(); it != m_kRegistry.end(); ++it) {
      if (it->Get() == generator) {
        m_kRegistry.erase(it);
        break;
      }
    }
  }

  bool m_bRegistry;
  std::vector<std::string> m_kCalls;
  NiDynamicEffect* m_kOwner = nullptr;
  NiObject* m_pkLastGenerator = nullptr;
  std::vector<NiObjectPtr> m_kRegistry;
};

class PurgeRecordingRenderer : public NiRenderer {
 public:
  void PurgeEffect(NiDynamicEffect* effect) override { m_kPurged.push_back(effect); }
  std::vector<const void*> m_kPurged;
};

class Lights : public ::testing::Test {
 protected:
  Lights() { NiObjectStream::RegisterLoader("TestShadowGenerator", &TestShadowGenerator::Create); }
  ~Lights() override { NiObjectStream::UnregisterLoader("TestShadowGenerator"); }
  SceneTestClasses classes;
};

struct LightKind {
  const char* name;
  std::function<NiLight*()> make;
  std::uint8_t type;
};

std::vector<LightKind> AllLights() {
  return {
      {"NiAmbientLight", [] { return new NiAmbientLight; }, NiDynamicEffect::AMBIENT_LIGHT},
      {"NiDirectionalLight", [] { return new NiDirectionalLight; }, NiDynamicEffect::DIR_LIGHT},
      {"NiPointLight", [] { return new NiPointLight; }, NiDynamicEffect::POINT_LIGHT},
      {"NiSpotLight", [] { return new NiSpotLight; }, NiDynamicEffect::SPOT_LIGHT},
  };
}

void ExpectNear(const NiPoint3& a, const NiPoint3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-6f);
  EXPECT_NEAR(a.y, b.y, 1e-6f);
  EXPECT_NEAR(a.z, b.z, 1e-6f);
}

std::vector<std::string> Names(const NiDynamicEffect::NodeList& list) {
  std::vector<std::string> names;
  for (auto position = list.GetHeadPos(); position != nullptr;
       position = NiDynamicEffect::NodeList::GetNextPos(position)) {
    NiNode* node = NiDynamicEffect::NodeList::Get(position);
    names.emplace_back(node->GetName().Exists() ? node->GetName().GetText() : "?");
  }
  return names;
}

bool ListsEffect(const NiNode* node, const NiDynamicEffect* effect) {
  return node->GetEffectList().FindPos(effect) != nullptr;
}

// --- Defaults and type codes ---------------------------------------------------------

TEST_F(Lights, NewLightsHaveTheirDefaults) {
  for (const LightKind& kind : AllLights()) {
    SCOPED_TRACE(kind.name);
    NiLightPtr light = kind.make();
    EXPECT_EQ(light->GetEffectType(), kind.type);
    EXPECT_EQ(light->GetRevisionID(), 1u);
    EXPECT_TRUE(light->GetSwitch());
    EXPECT_EQ(light->GetDimmer(), 1.0f);
    EXPECT_EQ(light->GetAmbientColor(), NiColor(1, 1, 1));
    EXPECT_EQ(light->GetDiffuseColor(), NiColor(1, 1, 1));
    EXPECT_EQ(light->GetSpecularColor(), NiColor(1, 1, 1));
    EXPECT_EQ(light->GetShadowGenerator(), nullptr);
    EXPECT_STREQ(light->GetTypeRecord()->GetName(), kind.name);
  }
  NiPointLightPtr point = new NiPointLight;
  EXPECT_EQ(point->GetConstantAttenuation(), 1.0f);
  EXPECT_EQ(point->GetLinearAttenuation(), 0.0f);
  EXPECT_EQ(point->GetQuadraticAttenuation(), 0.0f);
  NiSpotLightPtr spot = new NiSpotLight;
  EXPECT_EQ(spot->GetWorldDirection(), NiPoint3(1, 0, 0));
  EXPECT_EQ(spot->GetSpotAngle(), 0.0f);
  EXPECT_EQ(spot->GetInnerSpotAngle(), 0.0f);
  EXPECT_EQ(spot->GetSpotExponent(), 1.0f);
  EXPECT_EQ(spot->GetCosOuterSpotAngle(), 1.0f);
  EXPECT_EQ(spot->GetCosInnerSpotAngle(), 1.0f);
  // Every effect takes the next value of the process-wide counter.
  NiPointLightPtr next = new NiPointLight;
  EXPECT_EQ(next->GetIndex(), spot->GetIndex() + 1);
  EXPECT_EQ(NiDirectionalLightPtr(new NiDirectionalLight)->GetWorldDirection(), NiPoint3(1, 0, 0));
}

TEST_F(Lights, AShadowGeneratorRaisesTheTypeCodeByThree) {
  NiPointer<TestShadowGenerator> generator = new TestShadowGenerator;
  // The lights with shadow variants: point 5, directional 6, spot 7.
  for (const LightKind& kind : AllLights()) {
    if (kind.type == NiDynamicEffect::AMBIENT_LIGHT) continue;
    SCOPED_TRACE(kind.name);
    NiLightPtr light = kind.make();
    light->SetShadowGenerator(generator);
    EXPECT_EQ(light->GetEffectType(), kind.type + 3);
    EXPECT_EQ(light->GetShadowGenerator(), generator);
    light->SetShadowGenerator(nullptr);
    EXPECT_EQ(light->GetEffectType(), kind.type);
  }
  // A code of 5 or more is not raised again.
  NiSpotLightPtr spot = new NiSpotLight;
  spot->SetShadowGenerator(generator);
  spot->SetShadowGenerator(generator);
  EXPECT_EQ(spot->GetEffectType(), NiDynamicEffect::SHADOWSPOT_LIGHT);
}

// --- Node lists --------------------------------------------------------------------------

TEST_F(Lights, AffectedNodesAreListedOnceOnBothSides) {
  NiPointLightPtr light = new NiPointLight;
  NiNodePtr a = SceneBuilder::MakeNode("a");
  NiNodePtr b = SceneBuilder::MakeNode("b");
  light->AttachAffectedNode(a);
  light->AttachAffectedNode(a);
  light->AttachAffectedNode(b);
  EXPECT_EQ(Names(light->GetAffectedNodeList()), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(ListsEffect(a, light));
  EXPECT_EQ(a->GetEffectList().GetSize(), 1u);

  light->DetachAffectedNode(a);
  EXPECT_EQ(Names(light->GetAffectedNodeList()), (std::vector<std::string>{"b"}));
  EXPECT_FALSE(ListsEffect(a, light));
  light->DetachAffectedNode(a);  // not listed: nothing
  EXPECT_EQ(light->GetAffectedNodeList().GetSize(), 1u);

  light->AttachAffectedNode(a);
  light->DetachAllAffectedNodes();
  EXPECT_TRUE(light->GetAffectedNodeList().IsEmpty());
  EXPECT_FALSE(ListsEffect(a, light));
  EXPECT_FALSE(ListsEffect(b, light));

  // A node that goes away leaves the list; an effect that goes away leaves
  // its nodes.
  {
    NiNodePtr shortLived = SceneBuilder::MakeNode("short");
    light->AttachAffectedNode(shortLived);
    EXPECT_EQ(light->GetAffectedNodeList().GetSize(), 1u);
  }
  EXPECT_TRUE(light->GetAffectedNodeList().IsEmpty());
  {
    NiSpotLightPtr spot = new NiSpotLight;
    spot->AttachAffectedNode(a);
    EXPECT_EQ(a->GetEffectList().GetSize(), 1u);
  }
  EXPECT_TRUE(a->GetEffectList().IsEmpty());
}

TEST_F(Lights, ExcludedNodesAreNotTold) {
  NiDirectionalLightPtr light = new NiDirectionalLight;
  NiNodePtr a = SceneBuilder::MakeNode("a");
  NiNodePtr b = SceneBuilder::MakeNode("b");
  light->AttachUnaffectedNode(a);
  light->AttachUnaffectedNode(b);
  light->AttachUnaffectedNode(a);
  EXPECT_EQ(Names(light->GetUnaffectedNodeList()), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(light->IsUnaffectedNode(a));
  EXPECT_TRUE(a->GetEffectList().IsEmpty());
  light->DetachAllUnaffectedNodes();
  EXPECT_FALSE(light->IsUnaffectedNode(a));
  EXPECT_FALSE(light->IsUnaffectedNode(b));
}

// A file whose light excludes the nodes A, B and C in that order; their
// link ids (3, 1, 2) are out of name order, so the order kept is the
// file's and not the ids'. The root holding the nodes and the light is the
// top-level object, or else the light alone is.
Bytes ExcludingLightFile(bool rootTopLevel) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  const std::uint16_t lightClass = writer.AddClass("NiPointLight");
  Bytes root;
  writer.ObjectNET(root, "root");
  writer.AVObject(root, 0);
  writer.Node(root, {1, 2, 3, 4});
  const std::int32_t rootLink = writer.AddObject(nodeClass, root);
  if (rootTopLevel) writer.AddTopLevel(rootLink);
  for (const char* name : {"B", "C", "A"}) {
    Bytes node;
    writer.ObjectNET(node, name);
    writer.AVObject(node, 0);
    writer.Node(node, {});
    writer.AddObject(nodeClass, node);
  }
  Bytes light;
  writer.ObjectNET(light, "light");
  writer.AVObject(light, 0);
  writer.U8(light, 1);
  writer.U32(light, 3);
  for (std::int32_t id : {3, 1, 2}) writer.I32(light, id);
  for (int i = 0; i < 10; ++i) writer.F32(light, 1.0f);  // dimmer, colours
  for (int i = 0; i < 3; ++i) writer.F32(light, 0.0f);   // attenuation
  const std::int32_t lightLink = writer.AddObject(lightClass, light);
  if (!rootTopLevel) writer.AddTopLevel(lightLink);
  return writer.Build();
}

TEST_F(Lights, ExcludedNodesKeepTheirFileOrderThroughLoadAndSave) {
  auto excludedOf = [](const std::vector<NiObjectPtr>& loaded) -> NiPointLight* {
    if (loaded.size() != 1) return nullptr;
    auto* scene = NiDynamicCast<NiNode>(loaded[0].Get());
    return scene != nullptr ? NiDynamicCast<NiPointLight>(scene->GetAt(3)) : nullptr;
  };
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(ExcludingLightFile(true));
  NiPointLight* first = excludedOf(loaded);
  ASSERT_NE(first, nullptr);
  // Each resolved node goes to the head: the list runs backwards.
  EXPECT_EQ(Names(first->GetUnaffectedNodeList()), (std::vector<std::string>{"C", "B", "A"}));
  // Saved from the tail, the file holds A, B, C again, and so loads the same.
  std::vector<NiObjectPtr> again = SceneBuilder::Load(SceneBuilder::Save({loaded[0]}));
  NiPointLight* second = excludedOf(again);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Names(second->GetUnaffectedNodeList()), (std::vector<std::string>{"C", "B", "A"}));
}

// Only the light is a top-level object: its excluded nodes are gone once
// the file is loaded, and the light no longer lists them.
TEST_F(Lights, ExcludedNodesTheFileDoesNotKeepAreDropped) {
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(ExcludingLightFile(false));
  ASSERT_EQ(loaded.size(), 1u);
  auto* light = NiDynamicCast<NiPointLight>(loaded[0].Get());
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->GetParent(), nullptr);
  EXPECT_TRUE(light->GetUnaffectedNodeList().IsEmpty());
}

// --- World data and the spot cone --------------------------------------------------------------

TEST_F(Lights, WorldDirectionsFollowTheWorldRotation) {
  // The parent turns the x axis onto y; the light's own turn takes x onto z.
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiMatrix3 quarterZ = NiMatrix3::FromColumns(NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1));
  root->SetRotate(quarterZ);
  NiDirectionalLightPtr sun = new NiDirectionalLight;
  NiSpotLightPtr spot = new NiSpotLight;
  NiPointLightPtr point = new NiPointLight;
  spot->SetRotate(NiMatrix3::FromColumns(NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0)));
  root->AttachChild(sun);
  root->AttachChild(spot);
  root->AttachChild(point);
  root->Update(0.0f);
  ExpectNear(sun->GetWorldDirection(), NiPoint3(0, 1, 0));
  ExpectNear(spot->GetWorldDirection(), NiPoint3(0, 0, 1));
  EXPECT_EQ(sun->GetRevisionID(), 2u);
  EXPECT_EQ(point->GetRevisionID(), 2u);
  EXPECT_EQ(spot->GetRevisionID(), 3u);  // once as a point light, once more for the direction
  root->Update(1.0f);
  EXPECT_EQ(spot->GetRevisionID(), 5u);
}

TEST_F(Lights, SpotAnglesKeepTheirCosines) {
  NiSpotLightPtr spot = new NiSpotLight;
  spot->SetSpotAngle(60.0f);
  EXPECT_NEAR(spot->GetCosOuterSpotAngle(), 0.5f, 1e-6f);
  EXPECT_EQ(spot->GetCosInnerSpotAngle(), 1.0f);
  spot->SetInnerSpotAngle(90.0f);
  EXPECT_NEAR(spot->GetCosInnerSpotAngle(), 0.0f, 1e-6f);
  EXPECT_EQ(spot->GetRevisionID(), 3u);
  EXPECT_EQ(spot->GetSpotAngle(), 60.0f);
  EXPECT_EQ(spot->GetInnerSpotAngle(), 90.0f);
}

// --- Scene files ---------------------------------------------------------------------------------

// Non-default values in every streamed member of a light.
void Customise(NiLight* light) {
  light->SetName("lamp");
  light->SetTranslate(NiPoint3(1, 2, 3));
  light->SetDimmer(0.25f);
  light->SetAmbientColor(NiColor(0.1f, 0.2f, 0.3f));
  light->SetDiffuseColor(NiColor(0.4f, 0.5f, 0.6f));
  light->SetSpecularColor(NiColor(0.7f, 0.8f, 0.9f));
  light->SetSwitch(false);
  if (auto* point = NiDynamicCast<NiPointLight>(light)) {
    point->SetConstantAttenuation(2.0f);
    point->SetLinearAttenuation(0.5f);
    point->SetQuadraticAttenuation(0.125f);
  }
  if (auto* spot = NiDynamicCast<NiSpotLight>(light)) {
    spot->SetSpotAngle(45.0f);
    spot->SetInnerSpotAngle(30.0f);
    spot->SetSpotExponent(4.0f);
  }
}

TEST_F(Lights, SavedLightsLoadEqual) {
  for (const LightKind& kind : AllLights()) {
    SCOPED_TRACE(kind.name);
    NiLightPtr light = kind.make();
    Customise(light);
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({light}));
    ASSERT_EQ(loaded.size(), 1u);
    auto* copy = NiDynamicCast<NiLight>(loaded[0].Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->GetTypeRecord()->GetName(), kind.name);
    EXPECT_TRUE(copy->IsEqualTo(light));
    EXPECT_TRUE(light->IsEqualTo(copy));
    EXPECT_FALSE(copy->GetSwitch());
    EXPECT_EQ(copy->GetDiffuseColor(), NiColor(0.4f, 0.5f, 0.6f));
    EXPECT_EQ(copy->GetEffectType(), kind.type);
    if (auto* spot = NiDynamicCast<NiSpotLight>(copy)) {
      EXPECT_EQ(spot->GetInnerSpotAngle(), 30.0f);
      EXPECT_NEAR(spot->GetCosOuterSpotAngle(), std::cos(45.0f * kPi / 180.0f), 1e-6f);
      EXPECT_NEAR(spot->GetCosInnerSpotAngle(), std::cos(30.0f * kPi / 180.0f), 1e-6f);
      EXPECT_EQ(spot->GetRevisionID(), 3u);  // both cosines recomputed on load
    }
  }
}

TEST_F(Lights, ComparisonSeesEveryStreamedMember) {
  struct Change {
    const char* what;
    std::function<void(NiSpotLight*, NiNode*)> apply;
  };
  const std::vector<Change> changes = {
      {"dimmer", [](NiSpotLight* l, NiNode*) { l->SetDimmer(0.5f); }},
      {"ambient", [](NiSpotLight* l, NiNode*) { l->SetAmbientColor(NiColor(0, 0, 0)); }},
      {"diffuse", [](NiSpotLight* l, NiNode*) { l->SetDiffuseColor(NiColor(1, 0, 1)); }},
      {"specular", [](NiSpotLight* l, NiNode*) { l->SetSpecularColor(NiColor(0, 1, 1)); }},
      {"constant", [](NiSpotLight* l, NiNode*) { l->SetConstantAttenuation(3.0f); }},
      {"linear", [](NiSpotLight* l, NiNode*) { l->SetLinearAttenuation(3.0f); }},
      {"quadratic", [](NiSpotLight* l, NiNode*) { l->SetQuadraticAttenuation(3.0f); }},
      {"outer", [](NiSpotLight* l, NiNode*) { l->SetSpotAngle(10.0f); }},
      {"inner", [](NiSpotLight* l, NiNode*) { l->SetInnerSpotAngle(10.0f); }},
      {"exponent", [](NiSpotLight* l, NiNode*) { l->SetSpotExponent(2.0f); }},
      {"excluded node", [](NiSpotLight* l, NiNode* node) { l->AttachUnaffectedNode(node); }},
      {"affected node", [](NiSpotLight* l, NiNode* node) { l->AttachAffectedNode(node); }},
      {"scene-object part", [](NiSpotLight* l, NiNode*) { l->SetTranslate(NiPoint3(0, 0, 1)); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    NiNodePtr node = new NiNode;
    NiSpotLightPtr a = new NiSpotLight;
    NiSpotLightPtr b = new NiSpotLight;
    EXPECT_TRUE(a->IsEqualTo(b));
    change.apply(b, node);
    EXPECT_FALSE(a->IsEqualTo(b));
    EXPECT_FALSE(b->IsEqualTo(a));
  }
  // Different classes never compare equal.
  NiPointLightPtr point = new NiPointLight;
  EXPECT_FALSE(point->IsEqualTo(NiSpotLightPtr(new NiSpotLight)));
  EXPECT_FALSE(NiSpotLightPtr(new NiSpotLight)->IsEqualTo(point));
}

// The records of a spot light in an older file: the scene-object parts,
// the effect, the light, then the given spot fields.
Bytes SpotLightFile(std::uint32_t version, const std::vector<float>& spotFields,
                    std::uint32_t unaffectedCount = 0) {
  RawNifWriter writer(version);
  const std::uint16_t spotClass = writer.AddClass("NiSpotLight");
  Bytes record;
  writer.ObjectNET(record, "spot");
  writer.AVObject(record, 0);
  writer.U8(record, 1);
  writer.U32(record, unaffectedCount);
  writer.F32(record, 0.5f);  // dimmer
  for (int i = 0; i < 9; ++i) writer.F32(record, 0.25f);
  for (float f : {1.0f, 0.0f, 0.0f}) writer.F32(record, f);
  for (float f : spotFields) writer.F32(record, f);
  writer.AddTopLevel(writer.AddObject(spotClass, record));
  return writer.Build();
}

TEST_F(Lights, SpotLightsFromOlderFilesHaveNoInnerAngle) {
  std::vector<NiObjectPtr> loaded =
      SceneBuilder::Load(SpotLightFile(NiObjectStream::MakeVersion(20, 2, 0, 4), {60.0f, 8.0f}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* spot = NiDynamicCast<NiSpotLight>(loaded[0].Get());
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->GetSpotAngle(), 60.0f);
  EXPECT_EQ(spot->GetSpotExponent(), 8.0f);
  EXPECT_EQ(spot->GetInnerSpotAngle(), 0.0f);
  EXPECT_EQ(spot->GetCosInnerSpotAngle(), 1.0f);
  EXPECT_NEAR(spot->GetCosOuterSpotAngle(), 0.5f, 1e-6f);
  EXPECT_EQ(spot->GetDimmer(), 0.5f);

  // From 20.2.0.5 the inner angle is in the file.
  loaded = SceneBuilder::Load(SpotLightFile(NiObjectStream::MakeVersion(20, 2, 0, 5), {60.0f, 20.0f, 8.0f}));
  ASSERT_EQ(loaded.size(), 1u);
  spot = NiDynamicCast<NiSpotLight>(loaded[0].Get());
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->GetInnerSpotAngle(), 20.0f);
  EXPECT_EQ(spot->GetSpotExponent(), 8.0f);
}

TEST_F(Lights, DamagedLightRecordsAreRefused) {
  struct Case {
    const char* what;
    Bytes file;
  };
  const std::uint32_t version = NiObjectStream::MakeVersion(20, 2, 0, 4);
  // The whole file but the top-level list and the last spot field.
  Bytes cut = SpotLightFile(version, {60.0f, 8.0f});
  cut.erase(cut.end() - 12, cut.end());
  const std::vector<Case> cases = {
      {"file cut inside the light", cut},
      // Ten thousand excluded nodes announced, none present.
      {"excluded-node count past the end", SpotLightFile(version, {60.0f, 8.0f}, 10000)},
      // One excluded node announced: its link id is read from the
      // dimmer's bytes and names no object of the file.
      {"excluded-node link out of range", SpotLightFile(version, {60.0f, 8.0f}, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint32_t error = 0;
    EXPECT_TRUE(SceneBuilder::Load(c.file, &error).empty());
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
  }
}

// --- Copies --------------------------------------------------------------------------------------

TEST_F(Lights, CopiesCarryTheirMembersAndReAimTheirNodes) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr a = SceneBuilder::MakeNode("a");
  NiNodePtr b = SceneBuilder::MakeNode("b");
  NiNodePtr c = SceneBuilder::MakeNode("c");
  NiNodePtr outside = SceneBuilder::MakeNode("outside");
  NiSpotLightPtr spot = new NiSpotLight;
  Customise(spot);
  spot->SetReserved(77);
  // The light comes first, so that its fix-up runs before its nodes'.
  root->AttachChild(spot);
  root->AttachChild(a);
  root->AttachChild(b);
  root->AttachChild(c);
  spot->AttachAffectedNode(a);
  spot->AttachAffectedNode(outside);
  spot->AttachAffectedNode(b);
  spot->AttachUnaffectedNode(c);
  spot->AttachUnaffectedNode(outside);

  struct ModeCase {
    std::uint32_t mode;
    std::vector<std::string> affected;
    std::vector<std::string> unaffected;
  };
  const std::vector<ModeCase> modes = {
      {0, {}, {}},
      {1, {"b", "a"}, {"c"}},
      {2, {"b", "outside", "a"}, {"outside", "c"}},
  };
  for (const ModeCase& m : modes) {
    SCOPED_TRACE(m.mode);
    NiCloneContext context;
    context.m_eNameMode = NiCloneContext::NAME_COPY;
    context.m_uiEffectMode = m.mode;
    NiObjectPtr copied = root->CloneWith(context);
    auto* copyRoot = NiDynamicCast<NiNode>(copied.Get());
    ASSERT_NE(copyRoot, nullptr);
    auto* copy = NiDynamicCast<NiSpotLight>(copyRoot->GetAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Names(copy->GetAffectedNodeList()), m.affected);
    EXPECT_EQ(Names(copy->GetUnaffectedNodeList()), m.unaffected);
    // Listed copies are the copied nodes, not the sources.
    if (m.mode != 0) {
      EXPECT_EQ(copy->GetAffectedNodeList().GetTail(), copyRoot->GetAt(1));
      EXPECT_TRUE(ListsEffect(static_cast<NiNode*>(copyRoot->GetAt(1)), copy));
    }
    EXPECT_EQ(copy->GetReserved(), 77);
    EXPECT_EQ(copy->GetRevisionID(), spot->GetRevisionID());
    EXPECT_NE(copy->GetIndex(), spot->GetIndex());
    EXPECT_FALSE(copy->GetSwitch());
    EXPECT_EQ(copy->GetSpotExponent(), 4.0f);
    EXPECT_EQ(copy->GetCosInnerSpotAngle(), spot->GetCosInnerSpotAngle());
    EXPECT_EQ(copy->GetConstantAttenuation(), 2.0f);
    EXPECT_EQ(copy->GetSpecularColor(), spot->GetSpecularColor());
    // Mode 2 lists the outside node itself, which then lists the copy.
    if (m.mode == 2) {
      EXPECT_TRUE(ListsEffect(outside, copy));
      copy->DetachAllAffectedNodes();
    }
  }
  EXPECT_EQ(outside->GetEffectList().GetSize(), 1u);  // the source light only
}

TEST_F(Lights, ShadowGeneratorsFollowTheirLights) {
  NiPointer<TestShadowGenerator> generator = new TestShadowGenerator;
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiPointLightPtr light = new NiPointLight;
  root->AttachChild(light);
  light->SetShadowGenerator(generator);
  {
    // With a registry: the copy's generator is a copy owned by the copied
    // light, switched off with it, and handed to the registry.
    RecordingShadowHooks hooks(true);
    light->SetSwitch(false, false);
    EXPECT_TRUE(hooks.m_kCalls.empty());
    NiObjectPtr copied = root->Clone();
    auto* copy = NiDynamicCast<NiPointLight>(static_cast<NiNode*>(copied.Get())->GetAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(hooks.m_kCalls, (std::vector<std::string>{"owner", "off", "add"}));
    EXPECT_EQ(hooks.m_kOwner, copy);
    ASSERT_NE(copy->GetShadowGenerator(), nullptr);
    EXPECT_NE(copy->GetShadowGenerator(), generator);
    EXPECT_EQ(copy->GetEffectType(), NiDynamicEffect::SHADOWPOINT_LIGHT);
    EXPECT_EQ(generator->m_iFixUps, 1);
    ASSERT_EQ(hooks.m_kRegistry.size(), 1u);
    hooks.m_kCalls.clear();
    copy->SetSwitch(true);
    EXPECT_EQ(hooks.m_kCalls, (std::vector<std::string>{"on"}));
    hooks.m_kCalls.clear();
    copied = nullptr;  // the copied light goes: its generator loses its owner and registry place
    EXPECT_EQ(hooks.m_kCalls, (std::vector<std::string>{"no owner", "remove"}));
    EXPECT_TRUE(hooks.m_kRegistry.empty());
  }
  // Without a registry the copy keeps its generator itself.
  NiObjectPtr copied = root->Clone();
  auto* copy = NiDynamicCast<NiPointLight>(static_cast<NiNode*>(copied.Get())->GetAt(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetShadowGenerator(), nullptr);
  EXPECT_EQ(copy->GetEffectType(), NiDynamicEffect::SHADOWPOINT_LIGHT);
  // Saving registers the generator with the light.
  const Bytes file = SceneBuilder::Save({light});
  const std::string text(file.begin(), file.end());
  EXPECT_NE(text.find("TestShadowGenerator"), std::string::npos);
}

TEST_F(Lights, TheRendererDropsADestroyedLight) {
  PurgeRecordingRenderer renderer;
  const void* address = nullptr;
  {
    NiAmbientLightPtr light = new NiAmbientLight;
    address = light.Get();
  }
  ASSERT_EQ(renderer.m_kPurged.size(), 1u);
  EXPECT_EQ(renderer.m_kPurged[0], address);
}

// --- Debug strings ---------------------------------------------------------------------------------

std::vector<std::string> DebugLines(const NiObject* object) {
  NiDebugStringList strings;
  object->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  return lines;
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

TEST_F(Lights, DebugStringsNameEveryLevel) {
  NiSpotLightPtr spot = new NiSpotLight;
  NiNodePtr a = SceneBuilder::MakeNode("a");
  NiNodePtr b = SceneBuilder::MakeNode("b");
  spot->AttachUnaffectedNode(b);
  std::vector<std::string> lines = DebugLines(spot);
  for (const char* expected : {"--- NiDynamicEffect ---", "--- NiLight ---", "--- NiPointLight ---",
                               "--- NiSpotLight ---", "m_fDimmer = ", "m_kAmb = ", "m_kDiff = ", "m_kSpec = ",
                               "m_fAtten0 = ", "m_fAtten1 = ", "m_fAtten2 = ", "m_kWorldDir = ",
                               "m_fOuterSpotAngle = ", "m_fInnerSpotAngle = ", "m_fSpotExponent = "}) {
    EXPECT_TRUE(HasLineStartingWith(lines, expected)) << expected;
  }
  // No affected nodes: no node lines, even with an excluded node.
  EXPECT_FALSE(HasLineStartingWith(lines, "unaffected node["));
  spot->AttachAffectedNode(a);
  lines = DebugLines(spot);
  EXPECT_TRUE(HasLineStartingWith(lines, "affected node[0] = "));
  EXPECT_TRUE(HasLineStartingWith(lines, "unaffected node[1] = "));
  EXPECT_TRUE(
      HasLineStartingWith(DebugLines(NiAmbientLightPtr(new NiAmbientLight)), "--- NiAmbientLight ---"));
  EXPECT_TRUE(HasLineStartingWith(DebugLines(NiDirectionalLightPtr(new NiDirectionalLight)),
                                  "--- NiDirectionalLight ---"));
}

// Every strict prefix of the file is refused; every form with one byte
// replaced by 0xFF loads or is refused without harm, and what loads is
// described, copied, compared, updated and saved again.
void SweepDamagedForms(const Bytes& file, std::size_t expectedTop) {
  ASSERT_FALSE(file.empty());
  for (std::size_t size = 0; size < file.size(); ++size) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_TRUE(SceneBuilder::Load(cut).empty()) << size;
  }
  for (std::size_t at = 0; at < file.size(); ++at) {
    Bytes damaged = file;
    damaged[at] = 0xFF;
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(damaged);
    if (loaded.size() != expectedTop) continue;
    std::vector<NiObject*> top;
    for (const NiObjectPtr& object : loaded) {
      NiDebugStringList strings;
      object->AddDebugStrings(&strings);
      NiObjectPtr copy = object->Clone();
      if (copy != nullptr) copy->IsEqualTo(object);
      if (auto* scene = NiDynamicCast<NiAVObject>(object.Get())) {
        if (scene->GetParent() == nullptr) scene->Update(0.0f);
      }
      top.push_back(object);
    }
    SceneBuilder::Save(top);
  }
}

TEST_F(Lights, EveryCutOrDamagedFormOfALitSceneIsHandled) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr lit = SceneBuilder::MakeNode("lit");
  NiNodePtr dark = SceneBuilder::MakeNode("dark");
  root->AttachChild(lit);
  root->AttachChild(dark);
  for (const LightKind& kind : AllLights()) {
    NiLight* light = kind.make();
    Customise(light);
    root->AttachChild(light);
    lit->AttachEffect(light);
    light->AttachUnaffectedNode(dark);
  }
  SweepDamagedForms(SceneBuilder::Save({root}), 1);
}

}  // namespace
}  // namespace enginetest
