#include <gtest/gtest.h>

#include <string>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"

namespace {

using Fs = NiFixedString;

const std::string kSeparator =
    "//---------------------------------------------------------------------------\n";

// The fixed text before the uniform declarations.
std::string Header(const std::string& description) {
  return "/*\nShader description:\n" + description + "\n*/\n\n" + kSeparator +
         "// Types:\n#if defined(DIRECT3D)\n#define BONEMATRIX_TYPE float4x3\n#else\n#define BONEMATRIX_TYPE "
         "float3x4\n#endif\n" +
         kSeparator + "\n" + kSeparator + "// Constant variables:\n" + kSeparator + "\n";
}
std::string Section(const char* name) { return kSeparator + "// " + name + ":\n" + kSeparator + "\n"; }

std::string Program(const std::string& uniforms, const std::string& functions, const std::string& inputs,
                    const std::string& outputs, const std::string& body) {
  return Header("") + uniforms + Section("Functions") + functions + Section("Input") + "struct Input\n{\n" +
         inputs + "\n};\n\n" + Section("Output") + "struct Output\n{\n" + outputs + "\n};\n\n" +
         Section("Main()") + "Output Main(Input In)\n{\n    Output Out;\n" + body + "    return Out;\n}\n\n";
}

class GraphFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_kTargets.Add(Fs("vs_2_0"));
    m_kTargets.Add(Fs("vs_1_1"));
    m_spGraph = new NiMaterialGraph(Fs("DX9"), Fs("hlsl"), &m_kTargets);
    m_spIn = new NiMaterialResourceProducerNode(Fs("VertexIn"), Fs("Vertex"));
    m_spUniforms = new NiMaterialResourceProducerNode(Fs("Uniforms"), Fs("Uniform"));
    m_spStatics = new NiMaterialResourceProducerNode(Fs("Statics"), Fs("Static"));
    m_spOut = new NiMaterialResourceConsumerNode(Fs("VertexOut"), Fs("Vertex"));
    for (NiMaterialNode* node : {m_spIn.Get(), m_spUniforms.Get(), m_spStatics.Get(), m_spOut.Get()}) {
      m_spGraph->AddNode(node);
    }
  }

  static NiPointer<NiMaterialFragmentNode> Fragment(const char* name, const char* code) {
    NiPointer<NiMaterialFragmentNode> node = new NiMaterialFragmentNode;
    node->SetName(Fs(name));
    node->SetType(Fs("Vertex"));
    NiFragmentCodeBlockPtr block = new NiFragmentCodeBlock;
    block->SetLanguage(Fs("hlsl/Cg"));
    block->SetPlatforms(Fs("D3D10/DX9/Xenon"));
    block->SetTargets(Fs("vs_1_1/vs_2_0"));
    block->SetText(code);
    node->AddCodeBlock(block);
    return node;
  }

  std::string Generate(bool expectAccepted = true) {
    NiCowString text;
    EXPECT_EQ(m_spGraph->Generate(text, "name", 0, m_kUniforms), expectAccepted);
    return text.GetText() != nullptr ? text.GetText() : "";
  }

  NiMaterialGraph::TargetArray m_kTargets{1};
  NiMaterialGraphPtr m_spGraph;
  NiMaterialNodePtr m_spIn, m_spUniforms, m_spStatics, m_spOut;
  NiMaterialGraph::ResourceArray m_kUniforms{1};
};

TEST_F(GraphFixture, AnEmptyGraphGivesNoTextAndKeepsTheUniformList) {
  NiMaterialGraph empty(Fs("DX9"), Fs("hlsl"), &m_kTargets);
  NiMaterialResourcePtr kept = new NiMaterialResource;
  m_kUniforms.Add(kept);
  NiCowString text("old");
  EXPECT_TRUE(empty.Generate(text, "name", 0, m_kUniforms));
  EXPECT_EQ(text.Length(), 0u);
  ASSERT_EQ(m_kUniforms.GetSize(), 1u);
  EXPECT_EQ(m_kUniforms.GetAt(0), kept.Get());
}

TEST_F(GraphFixture, PositionFromInputToOutputIsOneAssignment) {
  NiMaterialResource* from = m_spIn->AddOutputResource(Fs("float4"), Fs("Position"), Fs(""), Fs("Position"));
  NiMaterialResource* to = m_spOut->AddInputResource(Fs("float4"), Fs("Position"), Fs(""), Fs("Position"));
  ASSERT_TRUE(m_spGraph->Connect(from, to));
  const std::string expected =
      Program("", "", "    float4 Position : POSITION0;\n", "    float4 Position : POSITION0;\n",
              "    Out.Position = In.Position;\n");
  EXPECT_EQ(Generate(), expected);
  EXPECT_EQ(m_kUniforms.GetSize(), 0u);
}

TEST_F(GraphFixture, AFragmentUsedTwiceIsOneFunctionAndTwoCalls) {
  NiMaterialResource* position = m_spIn->AddOutputResource(Fs("float4"), Fs("Position"), Fs(""), Fs("Pos"));
  NiMaterialResource* scale =
      m_spUniforms->AddOutputResource(Fs("float4"), Fs("Scale"), Fs(""), Fs("g_Scale"));
  NiMaterialResource* result = m_spOut->AddInputResource(Fs("float4"), Fs("Position"), Fs(""), Fs("Result"));
  NiPointer<NiMaterialFragmentNode> library = Fragment("Scale", "    Out = In * Factor;");
  library->AddInputResource(Fs("float4"), Fs(""), Fs(""), Fs("In"));
  NiMaterialResource* factor = library->AddInputResource(Fs("float4"), Fs(""), Fs(""), Fs("Factor"));
  factor->SetDefaultValue(Fs("(1.0, 1.0, 1.0, 1.0)"));
  library->AddOutputResource(Fs("float4"), Fs(""), Fs(""), Fs("Out"));
  NiPointer<NiMaterialFragmentNode> first = library->Clone();
  NiPointer<NiMaterialFragmentNode> second = library->Clone();
  m_spGraph->AddNode(first);
  m_spGraph->AddNode(second);
  ASSERT_TRUE(m_spGraph->Connect(position, Fs("In"), first));
  ASSERT_TRUE(m_spGraph->Connect(scale, Fs("Factor"), first));
  ASSERT_TRUE(m_spGraph->Connect(Fs("Out"), first, Fs("In"), second));
  ASSERT_TRUE(m_spGraph->Connect(Fs("Out"), second, result));

  const std::string function =
      "/*\n\n*/\n\nvoid Scale(float4 In,\n    float4 Factor,\n    out float4 Out)\n{\n    Out = In * "
      "Factor;\n}\n" +
      kSeparator + "\n";
  const std::string body =
      "\t// Function call #0\n    float4 Out_CallOut0;\n    Scale(In.Pos, g_Scale, Out_CallOut0);\n\n"
      "\t// Function call #1\n    Scale(Out_CallOut0, float4(1.0, 1.0, 1.0, 1.0), Out.Result);\n\n";
  const std::string expected = Program("float4 g_Scale;\n", function, "    float4 Pos : POSITION0;\n",
                                       "    float4 Result : POSITION0;\n", body);
  EXPECT_EQ(Generate(), expected);
  ASSERT_EQ(m_kUniforms.GetSize(), 1u);
  EXPECT_EQ(m_kUniforms.GetAt(0), scale);
}

TEST_F(GraphFixture, LongCallsWrapBeforeColumnEightyWithEightSpaces) {
  NiPointer<NiMaterialFragmentNode> node = Fragment("Combine", "");
  for (const char* name :
       {"FirstLongUniformValueName", "SecondLongUniformValueName", "ThirdLongUniformValueName"}) {
    NiMaterialResource* uniform = m_spUniforms->AddOutputResource(Fs("float4"), Fs(name), Fs(""), Fs(name));
    node->AddInputResource(Fs("float4"), Fs(""), Fs(""), Fs(name));
    if (m_spGraph->FindNodeByName(Fs("Combine"), 0) == nullptr) m_spGraph->AddNode(node);
    ASSERT_TRUE(m_spGraph->Connect(uniform, Fs(name), node));
  }
  const std::string text = Generate();
  // "    Combine(" is 12 wide; with two arguments of 25 and 26 and a
  // separator the line is at 65, and the third (25) would reach 92.
  EXPECT_NE(text.find("    Combine(FirstLongUniformValueName, SecondLongUniformValueName, \n"
                      "        ThirdLongUniformValueName);"),
            std::string::npos)
      << text;
}

TEST_F(GraphFixture, ArraysAreSizedAsUniformsButNotAsMembers) {
  NiMaterialResource* bones =
      m_spUniforms->AddOutputResource(Fs("float4"), Fs("Bones"), Fs(""), Fs("g_Bones"), 30);
  NiMaterialResource* blend =
      m_spIn->AddOutputResource(Fs("float4"), Fs("TexCoord"), Fs(""), Fs("Blend"), 30);
  NiMaterialResource* out = m_spOut->AddInputResource(Fs("float4"), Fs("TexCoord"), Fs(""), Fs("Tex"), 30);
  NiMaterialResource* out2 = m_spOut->AddInputResource(Fs("float4"), Fs("Normal"), Fs(""), Fs("N"));
  ASSERT_TRUE(m_spGraph->Connect(blend, out));
  ASSERT_TRUE(m_spGraph->Connect(bones, out2));
  const std::string text = Generate();
  EXPECT_NE(text.find("float4 g_Bones[30];\n"), std::string::npos);
  EXPECT_NE(text.find("    float4 Blend : TEXCOORD0;\n"), std::string::npos);
  // Normal ranks before TexCoord.
  EXPECT_NE(text.find("    float4 N : NORMAL0;\n    float4 Tex : TEXCOORD0;\n"), std::string::npos);
  EXPECT_NE(text.find("    Out.N = g_Bones;\n"), std::string::npos);
}

TEST_F(GraphFixture, UnknownSemanticsAreTexCoordsRankedWithTangents) {
  struct Case {
    const char* word;
    const char* semantic;
    std::uint32_t rank;
  };
  const Case cases[] = {{"Position", "POSITION", 0}, {"TexCoord", "TEXCOORD", 5},
                        {"Tangent", "TANGENT", 6},   {"Sample", "SAMPLE", 13},
                        {"Glitter", "TEXCOORD", 6},  {"position", "TEXCOORD", 6}};
  for (const Case& c : cases) {
    EXPECT_STREQ(m_spGraph->GetShaderSemantic(Fs(c.word)), c.semantic) << c.word;
    EXPECT_EQ(m_spGraph->GetSemanticRank(Fs(c.word)), c.rank) << c.word;
  }
  // In a structure: a TexCoord, then an unknown word (the next TEXCOORD
  // index), then a Tangent.
  for (const char* word : {"Glitter", "Tangent", "TexCoord"}) {
    NiMaterialResource* from = m_spIn->AddOutputResource(Fs("float2"), Fs(word), Fs(""), Fs(word));
    NiMaterialResource* to = m_spOut->AddInputResource(Fs("float2"), Fs(word), Fs(""), Fs(word));
    ASSERT_TRUE(m_spGraph->Connect(from, to));
  }
  const std::string text = Generate();
  EXPECT_NE(text.find("    float2 TexCoord : TEXCOORD0;\n    float2 Glitter : TEXCOORD1;\n"
                      "    float2 Tangent : TANGENT0;\n"),
            std::string::npos)
      << text;
}

TEST_F(GraphFixture, LinkRulesLetWiderFloatsFeedNarrowerOnes) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"float4", "float3", true},    {"float4", "float", true},        {"float3", "float2", true},
      {"float2", "float", true},     {"float3", "float4", false},      {"float", "float4", false},
      {"float4x4", "float4", false}, {"sampler2D", "sampler2D", true}, {"Float4", "float3", false}};
  for (const Case& c : cases) {
    NiMaterialResource* from = m_spIn->AddOutputResource(Fs(c.from), Fs(""), Fs(""), Fs(c.from));
    NiMaterialResource* to = m_spOut->AddInputResource(Fs(c.to), Fs(""), Fs(""), Fs(c.to));
    EXPECT_EQ(m_spGraph->Connect(from, to), c.allowed) << c.from << " -> " << c.to;
  }
  // Missing resources or nodes add nothing.
  NiMaterialResourcePtr stray = new NiMaterialResource;
  const std::uint32_t links = m_spGraph->GetLinkCount();
  EXPECT_FALSE(m_spGraph->Connect(stray, m_spOut->GetInput(0)));
  EXPECT_FALSE(m_spGraph->Connect(Fs("nothing"), m_spIn, Fs("float3"), m_spOut));
  EXPECT_EQ(m_spGraph->GetLinkCount(), links);
}

TEST_F(GraphFixture, OutputResourcesAreFoundByVariable) {
  NiMaterialResource* first = m_spIn->AddOutputResource(Fs("float4"), Fs("A"), Fs(""), Fs("Same"));
  NiMaterialResource* again = m_spIn->AddOutputResource(Fs("float2"), Fs("B"), Fs(""), Fs("Same"));
  EXPECT_EQ(first, again);
  EXPECT_EQ(m_spIn->GetOutputCount(), 1u);
  EXPECT_EQ(m_spIn->GetOutputResourceByVariable(Fs("Same")), first);
  EXPECT_EQ(m_spGraph->FindNodeWithResource(first), m_spIn.Get());
  EXPECT_EQ(m_spGraph->FindNodeByName(Fs("Statics"), 0), m_spStatics.Get());
  EXPECT_EQ(m_spGraph->FindNodeByName(Fs("Statics"), 1), nullptr);
}

TEST_F(GraphFixture, ClonesOfProgramNodesArePlainNodesAndFragmentsShareBlocks) {
  m_spIn->AddOutputResource(Fs("float4"), Fs("Position"), Fs(""), Fs("Position"));
  NiMaterialNodePtr clone = m_spIn->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(NiIsExactKindOf(NiMaterialNode::ms_kTypeRecord, clone.Get()));
  EXPECT_EQ(clone->GetName(), m_spIn->GetName());
  ASSERT_EQ(clone->GetOutputCount(), 1u);
  EXPECT_NE(clone->GetOutput(0), m_spIn->GetOutput(0));
  EXPECT_TRUE(clone->GetOutput(0)->HasSameFields(*m_spIn->GetOutput(0)));

  NiPointer<NiMaterialFragmentNode> fragment = Fragment("F", "");
  NiPointer<NiMaterialFragmentNode> a = fragment->Clone();
  NiPointer<NiMaterialFragmentNode> b = fragment->Clone();
  EXPECT_EQ(a->GetCodeBlock(0), b->GetCodeBlock(0));
}

TEST_F(GraphFixture, CodeBlocksAreChosenByTargetOrderThenBlockOrder) {
  NiPointer<NiMaterialFragmentNode> node = new NiMaterialFragmentNode;
  for (const char* targets : {"vs_1_1", "vs_2_0"}) {
    NiFragmentCodeBlockPtr block = new NiFragmentCodeBlock;
    block->SetLanguage(Fs("hlsl"));
    block->SetPlatforms(Fs("D3D10/DX9/Xenon"));
    block->SetTargets(Fs(targets));
    node->AddCodeBlock(block);
  }
  const char* wanted[] = {"vs_2_0", "vs_1_1"};
  EXPECT_EQ(node->FindCodeBlock("hlsl", "DX9", wanted, 2), node->GetCodeBlock(1));
  EXPECT_EQ(node->FindCodeBlock("hlsl", "xenon", wanted, 2), node->GetCodeBlock(1));
  EXPECT_EQ(node->FindCodeBlock("hlsl", "PS3", wanted, 2), nullptr);
}

// Refused graphs: no program text.
TEST_F(GraphFixture, CyclesForeignNodesAndMissingBlocksAreRefused) {
  NiPointer<NiMaterialFragmentNode> a = Fragment("A", "");
  NiPointer<NiMaterialFragmentNode> b = Fragment("B", "");
  for (NiMaterialFragmentNode* node : {a.Get(), b.Get()}) {
    node->AddInputResource(Fs("float4"), Fs(""), Fs(""), Fs("In"));
    node->AddOutputResource(Fs("float4"), Fs(""), Fs(""), Fs("Out"));
    m_spGraph->AddNode(node);
  }
  ASSERT_TRUE(m_spGraph->Connect(Fs("Out"), a, Fs("In"), b));
  ASSERT_TRUE(m_spGraph->Connect(Fs("Out"), b, Fs("In"), a));
  EXPECT_EQ(Generate(false), "");
  EXPECT_EQ(m_kUniforms.GetSize(), 0u);

  SetUp();
  NiPointer<NiMaterialFragmentNode> outside = Fragment("Outside", "");
  outside->AddOutputResource(Fs("float4"), Fs(""), Fs(""), Fs("Out"));
  NiMaterialResource* to = m_spOut->AddInputResource(Fs("float4"), Fs("Position"), Fs(""), Fs("P"));
  ASSERT_TRUE(m_spGraph->Connect(Fs("Out"), outside, to));
  EXPECT_FALSE(m_spGraph->Connect(outside->GetOutput(0), to));
  m_spGraph->AddLink(new NiMaterialLink(outside->GetOutput(0), outside, to, m_spOut));
  EXPECT_EQ(Generate(false), "");

  SetUp();
  NiPointer<NiMaterialFragmentNode> blockless = new NiMaterialFragmentNode;
  blockless->SetName(Fs("NoCode"));
  m_spGraph->AddNode(blockless);
  EXPECT_EQ(Generate(false), "");
}

}  // namespace
