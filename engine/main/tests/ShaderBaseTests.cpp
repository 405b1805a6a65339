// The shader base: semantic adapter tables and their resolution against a
// drawn object, stream-output descriptors, the shader time controller, the
// stored name lists and the shader-library base.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/main/shader/NiRenderListProcessor.h"
#include "engine/main/shader/NiSemanticAdapterTable.h"
#include "engine/main/shader/NiShader.h"
#include "engine/main/shader/NiShaderLibraryBase.h"
#include "engine/main/shader/NiShaderNameList.h"
#include "engine/main/shader/NiShaderSystem.h"
#include "engine/main/shader/NiShaderTimeController.h"
#include "engine/main/shader/OutputStreamDescriptor.h"
#include "engine/system/NiMemoryStream.h"

namespace enginetest {
namespace {

class PlainShader : public NiShader {
 public:
  bool IsInitialized() override { return true; }
  bool Initialize() override { return true; }
};

NiShader::SemanticInput Input(const char* semantic, std::int32_t index, std::uint32_t value = 0) {
  NiShader::SemanticInput input;
  input.m_uiGroup = 99;  // not used: the group's position counts
  input.m_uiValue2 = value;
  input.m_kSemanticName = semantic;
  input.m_iSemanticIndex = index;
  return input;
}

TEST(ShaderSemantics, TheInputSemanticTableFollowsTheProgramCacheOrder) {
  const char* expected[] = {"POSITION", "BLENDWEIGHT", "BLENDINDICES", "NORMAL",     "PSIZE",
                            "TEXCOORD", "TANGENT",     "BINORMAL",     "TESSFACTOR", "POSITIONT",
                            "COLOR",    "FOG",         "DEPTH",        "SAMPLE"};
  for (std::uint32_t i = 0; i < NiShaderSystem::kInputSemanticCount; ++i) {
    EXPECT_STREQ(NiShaderSystem::GetInputSemantic(i), expected[i]) << i;
  }
  EXPECT_FALSE(NiShaderSystem::GetInputSemantic(14).Exists());
  EXPECT_FALSE(NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_NONE).Exists());
  EXPECT_STREQ(NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_TRANSFORM_SKINNED),
               "TRANSFORM_SKINNED");
  EXPECT_STREQ(NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_TRANSFORM_INSTANCED),
               "TRANSFORM_INSTANCED");
  EXPECT_STREQ(NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_MORPHING), "MORPHING");
}

TEST(ShaderSemantics, WithoutADescriptionThePositionIsTheOnlyInput) {
  NiShader::SemanticInput table[NiShader::kSemanticTableSize];
  EXPECT_EQ(NiShader::FillSemanticInputs(nullptr, 0, table), 1u);
  EXPECT_EQ(table[0].m_uiGroup, 0u);
  EXPECT_EQ(table[0].m_uiValue1, 0u);
  EXPECT_EQ(table[0].m_uiValue2, 2u);
  EXPECT_STREQ(table[0].m_kSemanticName, "POSITION");
  EXPECT_EQ(table[0].m_iSemanticIndex, 0);
  EXPECT_EQ(table[1].m_iSemanticIndex, -1);

  NiPointer<PlainShader> shader = new PlainShader;
  ASSERT_TRUE(shader->SetSemanticAdapterTable(nullptr, 0));
  ASSERT_EQ(shader->GetSemanticAdapterTable().GetEntryCount(), 1u);
  EXPECT_STREQ(shader->GetSemanticAdapterTable().GetEntry(0).m_kSemanticName, "POSITION");
  EXPECT_EQ(shader->GetSemanticAdapterTable().GetEntry(0).m_uiValue, 2u);
}

TEST(ShaderSemantics, GroupsAreNumberedByPositionAndCutAfterFifteenInputs) {
  const NiShader::SemanticInput group0[] = {Input("POSITION", 0), Input("NORMAL", 0)};
  const NiShader::SemanticInput group1[] = {Input("TEXCOORD", 0), Input("TEXCOORD", 1)};
  const NiShader::SemanticInput group2[] = {Input("COLOR", 0), Input("TANGENT", 0)};
  const NiShader::SemanticGroup groups[] = {{group0, 2}, {group1, 2}, {group2, 2}};
  NiShader::SemanticInput table[NiShader::kSemanticTableSize];
  ASSERT_EQ(NiShader::FillSemanticInputs(groups, 3, table), 6u);
  const std::uint32_t expectedGroups[] = {0, 0, 1, 1, 2, 2};
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(table[i].m_uiGroup, expectedGroups[i]) << i;
  EXPECT_EQ(table[6].m_iSemanticIndex, -1);

  std::vector<NiShader::SemanticInput> many;
  for (int i = 0; i < 20; ++i) many.push_back(Input("TEXCOORD", i));
  const NiShader::SemanticGroup big[] = {{many.data(), 12}, {many.data() + 12, 8}};
  ASSERT_EQ(NiShader::FillSemanticInputs(big, 2, table), 15u);
  EXPECT_EQ(table[14].m_iSemanticIndex, 14);
  EXPECT_EQ(table[14].m_uiGroup, 1u);
  EXPECT_EQ(table[15].m_iSemanticIndex, -1);

  NiPointer<PlainShader> shader = new PlainShader;
  ASSERT_TRUE(shader->SetSemanticAdapterTable(big, 2));
  EXPECT_EQ(shader->GetSemanticAdapterTable().GetEntryCount(), 15u);
}

// An object with the given (semantic, index) streams.
class StreamSet : public NiSemanticStreamQuery {
 public:
  explicit StreamSet(std::set<std::pair<std::string, std::uint32_t>> streams)
      : m_kStreams(std::move(streams)) {}
  bool HasSemanticStream(const NiFixedString& semantic, std::uint32_t index) const override {
    return m_kStreams.count({semantic.GetText(), index}) != 0;
  }
  std::uint32_t GetSemanticIndexCount(const NiFixedString& semantic) const override {
    std::uint32_t count = 0;
    for (const auto& stream : m_kStreams) count += stream.first == semantic.GetText() ? 1 : 0;
    return count;
  }

 private:
  std::set<std::pair<std::string, std::uint32_t>> m_kStreams;
};

NiPointer<PlainShader> ShaderWith(std::vector<NiShader::SemanticInput> inputs) {
  NiPointer<PlainShader> shader = new PlainShader;
  const NiShader::SemanticGroup group{inputs.data(), static_cast<std::uint32_t>(inputs.size())};
  shader->SetSemanticAdapterTable(&group, 1);
  return shader;
}

std::vector<int> Indices(const NiSemanticAdapterTable& table) {
  std::vector<int> indices;
  for (std::uint32_t i = 0; i < table.GetEntryCount(); ++i) {
    indices.push_back(table.GetEntry(i).m_ucSemanticIndex);
  }
  return indices;
}

TEST(ShaderSemantics, ResolutionMovesEntriesToTheIndicesTheObjectHas) {
  struct ResolveCase {
    const char* what;
    std::vector<NiShader::SemanticInput> inputs;
    std::set<std::pair<std::string, std::uint32_t>> streams;
    bool reassigned;
    std::vector<int> indices;
  };
  const ResolveCase cases[] = {
      {"all accepted: unchanged",
       {Input("POSITION", 0), Input("TEXCOORD", 0), Input("TEXCOORD", 1)},
       {{"POSITION", 0}, {"TEXCOORD", 0}, {"TEXCOORD", 1}},
       false,
       {0, 0, 1}},
      {"three texture inputs, two texture streams: unchanged",
       {Input("TEXCOORD", 0), Input("TEXCOORD", 1), Input("TEXCOORD", 2)},
       {{"TEXCOORD", 3}, {"TEXCOORD", 5}},
       false,
       {0, 1, 2}},
      {"gaps are closed in table order",
       {Input("TEXCOORD", 0), Input("NORMAL", 0), Input("TEXCOORD", 1)},
       {{"TEXCOORD", 2}, {"TEXCOORD", 4}, {"NORMAL", 0}},
       true,
       {2, 0, 4}},
      {"a follower searches past its group's last index",
       {Input("COLOR", 1), Input("COLOR", 2)},
       {{"COLOR", 0}, {"COLOR", 1}},
       true,
       {0, 1}},
  };
  for (const ResolveCase& c : cases) {
    NiPointer<PlainShader> shader = ShaderWith(c.inputs);
    const StreamSet object(c.streams);
    NiSemanticAdapterTable instanceTable;
    EXPECT_EQ(instanceTable.Resolve(shader, object), c.reassigned) << c.what;
    EXPECT_EQ(Indices(instanceTable), c.indices) << c.what;
    // The shader's own table is never changed.
    std::vector<int> original;
    for (const auto& input : c.inputs) original.push_back(input.m_iSemanticIndex);
    EXPECT_EQ(Indices(shader->GetSemanticAdapterTable()), original) << c.what;
  }
}

TEST(ShaderSemantics, WithoutAShaderTheInstanceTableStaysAsItIs) {
  NiSemanticAdapterTable table;
  NiSemanticAdapterTable::Entry entry;
  entry.m_kSemanticName = "FOG";
  entry.m_ucSemanticIndex = 3;
  ASSERT_TRUE(table.AddEntry(entry));
  const StreamSet object({});
  EXPECT_FALSE(table.Resolve(nullptr, object));
  ASSERT_EQ(table.GetEntryCount(), 1u);
  EXPECT_EQ(table.GetEntry(0).m_ucSemanticIndex, 3);
  table.RemoveAll();
  EXPECT_EQ(table.GetEntryCount(), 0u);
}

// --- Stream-output descriptors ---------------------------------------------

OutputStreamDescriptor MakeDescriptor() {
  OutputStreamDescriptor descriptor;
  descriptor.SetName(NiFixedString("ParticleStream"));
  descriptor.SetMaxVertexCount(512);
  descriptor.SetPrimitiveType(1);
  OutputStreamDescriptor::VertexFormatEntry position;
  position.m_iComponentCount = 3;
  position.m_kSemanticName = "POSITION";
  position.m_iSemanticIndex = 0;
  OutputStreamDescriptor::VertexFormatEntry texture;
  texture.m_iDataType = 1;
  texture.m_iComponentCount = 2;
  texture.m_kSemanticName = "TEXCOORD";
  texture.m_iSemanticIndex = 1;
  descriptor.SetVertexFormatEntry(0, position);
  descriptor.SetVertexFormatEntry(1, texture);
  return descriptor;
}

TEST(ShaderStreamOutput, DefaultsAreTheDocumentedOnes) {
  const OutputStreamDescriptor descriptor;
  EXPECT_FALSE(descriptor.GetName().Exists());
  EXPECT_EQ(descriptor.GetMaxVertexCount(), 0u);
  EXPECT_EQ(descriptor.GetPrimitiveType(), 6u);
  EXPECT_EQ(descriptor.GetVertexFormat().GetSize(), 0u);
  const OutputStreamDescriptor::VertexFormatEntry entry;
  EXPECT_EQ(entry.m_iDataType, 3);
  EXPECT_EQ(entry.m_iComponentCount, 0);
  EXPECT_EQ(entry.m_iSemanticIndex, -1);
}

TEST(ShaderStreamOutput, AWrittenDescriptorReadsBackEqual) {
  const OutputStreamDescriptor written = MakeDescriptor();
  NiMemoryStream out;
  ASSERT_TRUE(written.Write(out));
  NiMemoryStream in(out.GetBuffer(), out.GetSize());
  OutputStreamDescriptor read;
  ASSERT_TRUE(read.Read(in));
  EXPECT_TRUE(read == written);
  EXPECT_EQ(read.GetVertexFormat().GetSize(), 2u);
  EXPECT_EQ(in.GetPosition(), out.GetSize());

  // Every cut of the stored form fails without reading past it.
  for (std::uint32_t size = 0; size < out.GetSize(); ++size) {
    NiMemoryStream cut(out.GetBuffer(), size);
    OutputStreamDescriptor partial;
    EXPECT_FALSE(partial.Read(cut)) << size;
  }
}

TEST(ShaderStreamOutput, ALongNameAndADamagedCountAreHandled) {
  OutputStreamDescriptor written = MakeDescriptor();
  written.SetName(NiFixedString(std::string(3000, 'n').c_str()));
  NiMemoryStream out;
  ASSERT_TRUE(written.Write(out));
  NiMemoryStream in(out.GetBuffer(), out.GetSize());
  OutputStreamDescriptor read;
  ASSERT_TRUE(read.Read(in));
  EXPECT_TRUE(read == written);

  // A count of four thousand million components over a few bytes.
  std::vector<unsigned char> bytes(16, 0);
  bytes[12] = bytes[13] = bytes[14] = bytes[15] = 0xEE;
  NiMemoryStream damaged(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  OutputStreamDescriptor broken;
  EXPECT_FALSE(broken.Read(damaged));
  // And a name length beyond the data.
  const unsigned char longName[] = {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'};
  NiMemoryStream truncated(longName, sizeof(longName));
  EXPECT_FALSE(broken.Read(truncated));
}

TEST(ShaderStreamOutput, DescriptorsDifferingInOneIndexAreUnequal) {
  const OutputStreamDescriptor a = MakeDescriptor();
  OutputStreamDescriptor b = MakeDescriptor();
  EXPECT_TRUE(a == b);
  OutputStreamDescriptor::VertexFormatEntry entry = b.GetVertexFormat().GetAt(1);
  entry.m_iSemanticIndex = 2;
  b.SetVertexFormatEntry(1, entry);
  EXPECT_FALSE(a == b);
  OutputStreamDescriptor c = MakeDescriptor();
  c.SetMaxVertexCount(511);
  EXPECT_FALSE(a == c);
}

TEST(ShaderStreamOutput, ResizingTheComponentsDropsTheTrailingOnes) {
  OutputStreamDescriptor descriptor = MakeDescriptor();
  OutputStreamDescriptor::VertexFormat& format = descriptor.GetVertexFormat();
  EXPECT_EQ(format.GetCount(), 2u);
  ASSERT_TRUE(format.SetCapacity(1));
  EXPECT_EQ(format.GetSize(), 1u);
  EXPECT_EQ(format.GetCount(), 1u);
  EXPECT_STREQ(format.GetAt(0).m_kSemanticName, "POSITION");
  // A default component is stored but does not count as non-empty.
  ASSERT_TRUE(descriptor.SetVertexFormatEntry(3, OutputStreamDescriptor::VertexFormatEntry()));
  EXPECT_EQ(format.GetSize(), 4u);
  EXPECT_EQ(format.GetCount(), 1u);
}

TEST(ShaderStreamOutput, ShrinkingTheShadersDescriptorArrayResetsTheDroppedOnes) {
  NiPointer<PlainShader> shader = new PlainShader;
  EXPECT_EQ(shader->GetDescriptorCapacity(), 0u);
  ASSERT_TRUE(shader->SetDescriptorCapacity(4));
  for (std::uint16_t i = 0; i < 4; ++i) {
    OutputStreamDescriptor descriptor = MakeDescriptor();
    descriptor.SetMaxVertexCount(100u + i);
    ASSERT_TRUE(shader->SetDescriptor(i, descriptor));
  }
  EXPECT_EQ(shader->GetDescriptorCount(), 4u);
  EXPECT_FALSE(shader->SetDescriptor(4, MakeDescriptor()));
  ASSERT_TRUE(shader->SetDescriptorCapacity(1));
  EXPECT_EQ(shader->GetDescriptorCapacity(), 1u);
  EXPECT_EQ(shader->GetDescriptorSize(), 1u);
  EXPECT_EQ(shader->GetDescriptorCount(), 1u);
  ASSERT_NE(shader->GetDescriptor(0), nullptr);
  EXPECT_EQ(shader->GetDescriptor(0)->GetMaxVertexCount(), 100u);
  EXPECT_EQ(shader->GetDescriptor(1), nullptr);
  EXPECT_EQ(shader->FindDescriptor(NiFixedString("ParticleStream")), shader->GetDescriptor(0));
  ASSERT_TRUE(shader->SetDescriptorCapacity(3));
  EXPECT_EQ(shader->GetDescriptorSize(), 1u);
  EXPECT_EQ(shader->GetDescriptorCount(), 1u);
  ASSERT_TRUE(shader->SetDescriptorCapacity(0));
  EXPECT_EQ(shader->GetDescriptorCapacity(), 0u);
  EXPECT_EQ(shader->GetDescriptor(0), nullptr);
}

// --- Small classes ------------------------------------------------------------

class TestShaderController : public NiShaderTimeController {
 public:
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

TEST(ShaderTimeController, TheKeyRangeStartsUnbounded) {
  NiPointer<TestShaderController> controller = new TestShaderController;
  EXPECT_EQ(controller->GetBeginKeyTime(), -3.4028235e38f);
  EXPECT_EQ(controller->GetEndKeyTime(), 3.4028235e38f);
  EXPECT_TRUE(controller->GetTypeRecord()->IsKindOf(NiTimeController::ms_kTypeRecord));
  EXPECT_STREQ(controller->GetTypeRecord()->GetName(), "NiShaderTimeController");
  NiPointer<NiRenderListProcessor> processor = new NiRenderListProcessor;
  EXPECT_STREQ(processor->GetTypeRecord()->GetName(), "NiRenderListProcessor");
  EXPECT_EQ(processor->GetTypeRecord()->GetParent(), nullptr);
}

TEST(ShaderNameList, ListsRoundTripAndCompare) {
  NiPointer<NiShaderNameList> list = new NiShaderNameList;
  list->Add(NiFixedString("kov_Water"));
  list->Add(NiFixedString("kov_Terrain"));
  list->SetFlag(true);
  NiMemoryStream out;
  ASSERT_TRUE(list->Save(out));
  NiMemoryStream in(out.GetBuffer(), out.GetSize());
  NiPointer<NiShaderNameList> read = new NiShaderNameList;
  ASSERT_TRUE(read->Load(in));
  EXPECT_TRUE(read->IsEqual(*list));
  read->SetFlag(false);
  EXPECT_FALSE(read->IsEqual(*list));

  NiPointer<NiShaderNameList> copy = new NiShaderNameList;
  copy->Add(NiFixedString("old"));
  ASSERT_TRUE(copy->CopyFrom(*list));
  EXPECT_TRUE(copy->IsEqual(*list));
  copy->RemoveAll();
  EXPECT_EQ(copy->GetSize(), 0u);
  EXPECT_FALSE(copy->GetAt(0).Exists());
}

TEST(ShaderNameList, AnEmptyListIsTheCountAndTheFlag) {
  const unsigned char bytes[] = {0, 0, 0, 0, 1, 0xAA};
  NiMemoryStream in(bytes, sizeof(bytes));
  NiPointer<NiShaderNameList> list = new NiShaderNameList;
  ASSERT_TRUE(list->Load(in));
  EXPECT_EQ(list->GetSize(), 0u);
  EXPECT_TRUE(list->GetFlag());
  EXPECT_EQ(in.GetPosition(), 5u);
}

TEST(ShaderNameList, DamagedListsFail) {
  struct DamageCase {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  const DamageCase cases[] = {
      {"no flag", {1, 0, 0, 0, 1, 0, 0, 0, 'a'}},
      {"name over 1023 bytes", {1, 0, 0, 0, 0, 4, 0, 0, 'a'}},
      {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'a', 1}},
      {"cut count", {1, 0}},
  };
  for (const DamageCase& c : cases) {
    NiMemoryStream in(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
    NiPointer<NiShaderNameList> list = new NiShaderNameList;
    EXPECT_FALSE(list->Load(in)) << c.what;
  }
}

TEST(ShaderLibraryBase, NamesAreOwnedCopies) {
  char name[] = "NSBShaderLib";
  NiPointer<NiShaderLibraryBase> library = new NiShaderLibraryBase(name);
  name[0] = 'X';
  EXPECT_STREQ(library->GetName(), "NSBShaderLib");
  library->SetName("NiD3DXEffectShaderLib");
  EXPECT_STREQ(library->GetName(), "NiD3DXEffectShaderLib");
  library->SetName("");
  EXPECT_EQ(library->GetName(), nullptr);
  EXPECT_EQ(library->GetShaderCount(), 0u);
  EXPECT_EQ(library->GetShaderName(0), nullptr);
}

}  // namespace
}  // namespace enginetest
