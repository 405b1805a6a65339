// Every standard fragment's "DX9" block, wrapped by the program text
// generator in a minimal program, compiles with D3DX 9 for the Direct3D 9
// target its block names first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"
#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/material/tests/win32/D3DXProgramCompiler.h"

namespace {

std::string Text(const NiFixedString& text) { return text.Exists() ? text.GetText() : ""; }

// The first target of a slash-separated list that D3DX 9 compiles (shader
// model 3 or lower): the target the block is written for on Direct3D 9.
std::string FirstDirect3D9Target(const std::string& list) {
  std::size_t at = 0;
  while (at <= list.size()) {
    std::size_t end = list.find('/', at);
    if (end == std::string::npos) end = list.size();
    const std::string target = list.substr(at, end - at);
    if (target.size() == 6 && (target[0] == 'v' || target[0] == 'p') && target[3] <= '3') return target;
    at = end + 1;
  }
  return std::string();
}

bool IsFloatVector(const NiFixedString& type) {
  const std::string text = Text(type);
  return text == "float" || text == "float2" || text == "float3" || text == "float4";
}

// The generated program of one fragment: each input without a default
// comes from the program's input (float values, as texture coordinates)
// or from a uniform (everything else), and the program writes one float4
// (a position or a colour), taken from the fragment's first float4 output
// where it has one, else from the input.
bool GenerateProgram(const NiMaterialFragmentNode& fragment, const std::string& target, std::string& text) {
  const bool vertex = target[0] == 'v';
  const NiFixedString storage(vertex ? "Vertex" : "Pixel");
  const NiFixedString none("");
  const NiFixedString texCoord("TexCoord");
  NiMaterialGraph::TargetArray targets{1};
  targets.Add(NiFixedString(target.c_str()));
  NiMaterialGraphPtr graph = new NiMaterialGraph(NiFixedString("DX9"), NiFixedString("hlsl"), &targets);
  NiMaterialFragmentNodePtr node = fragment.Clone();
  NiPointer<NiMaterialResourceProducerNode> inputs =
      new NiMaterialResourceProducerNode(NiFixedString("Inputs"), storage);
  NiPointer<NiMaterialResourceProducerNode> uniforms =
      new NiMaterialResourceProducerNode(NiFixedString("Uniforms"), NiFixedString("Uniform"));
  NiPointer<NiMaterialResourceConsumerNode> output =
      new NiMaterialResourceConsumerNode(NiFixedString("Output"), storage);
  graph->AddNode(inputs);
  graph->AddNode(uniforms);
  graph->AddNode(node);
  graph->AddNode(output);
  NiMaterialResource* value =
      inputs->AddOutputResource(NiFixedString("float4"), texCoord, none, NiFixedString("Value"));
  for (std::uint32_t i = 0; i < node->GetInputCount(); ++i) {
    NiMaterialResource* input = node->GetInput(i);
    if (input->GetDefaultValue().GetLength() != 0) continue;
    const std::string name = "u" + Text(input->GetVariable());
    const bool member = IsFloatVector(input->GetType()) && input->GetCount() == 1;
    NiMaterialResource* source =
        member ? inputs->AddOutputResource(input->GetType(), texCoord, none, NiFixedString(name.c_str()))
               : uniforms->AddOutputResource(input->GetType(), none, none, NiFixedString(name.c_str()),
                                             input->GetCount());
    if (!graph->Connect(source, input)) return false;
  }
  NiMaterialResource* written =
      output->AddInputResource(NiFixedString("float4"), NiFixedString(vertex ? "Position" : "Color"), none,
                               NiFixedString(vertex ? "Position" : "Color"));
  NiMaterialResource* source = value;
  for (std::uint32_t i = 0; i < node->GetOutputCount(); ++i) {
    if (Text(node->GetOutput(i)->GetType()) == "float4") {
      source = node->GetOutput(i);
      break;
    }
  }
  if (!graph->Connect(source, written)) return false;
  NiCowString program;
  NiMaterialGraph::ResourceArray used{1};
  if (!graph->Generate(program, "StandardFragmentCheck", vertex ? 0 : 1, used)) return false;
  text = program.GetText() != nullptr ? program.GetText() : "";
  return true;
}

constexpr const char* kProbe = R"(sampler2D Map;
void Darken(float4 Value, bool Apply, out float4 Result)
{
    Result = Value;
    if (Apply)
    {
        Result = saturate(tex2D(Map, Value.xy) * 0.5);
    }
}
float4 Main(float4 Uv : TEXCOORD0) : COLOR0
{
    float4 Result;
    Darken(Uv, bool(true), Result);
    return Result;
}
)";

struct Program {
  std::string fragment;
  std::string target;
  std::string text;
};

TEST(StandardFragmentCompile, EveryDirect3D9BlockCompiles) {
  NiFragmentLibraryPtr library = CreateStandardFragmentLibrary();
  std::vector<Program> programs;
  for (std::uint32_t i = 0; i < library->GetFragmentCount(); ++i) {
    const NiMaterialFragmentNode* fragment = library->GetFragmentAt(i);
    const std::size_t before = programs.size();
    for (std::uint32_t b = 0; b < fragment->GetCodeBlockCount(); ++b) {
      const NiFragmentCodeBlock* block = fragment->GetCodeBlock(b);
      if (!NiFragmentCodeBlock::FieldContains(block->GetPlatforms(), "DX9")) continue;
      const std::string target = FirstDirect3D9Target(Text(block->GetTargets()));
      if (target.empty()) continue;
      Program program{Text(fragment->GetName()), target, ""};
      ASSERT_TRUE(GenerateProgram(*fragment, target, program.text)) << program.fragment << " " << target;
      programs.push_back(program);
    }
    EXPECT_GT(programs.size(), before) << Text(fragment->GetName()) << " has no Direct3D 9 program";
  }

  // The D3DX at hand must compile a plain program with a function, a
  // branch and a texture read, or it cannot judge the fragments.
  const materialtest::D3DXCompileResult probe = materialtest::CompileWithD3DX(kProbe, "Main", "ps_2_0");
  if (!probe.compiled) {
    GTEST_SKIP() << "this D3DX 9 does not compile HLSL programs with functions: " << probe.errors;
  }
  for (const Program& program : programs) {
    const materialtest::D3DXCompileResult result =
        materialtest::CompileWithD3DX(program.text, "Main", program.target.c_str());
    EXPECT_TRUE(result.compiled) << program.fragment << " for " << program.target << ":\n"
                                 << result.errors << "\n"
                                 << program.text;
  }
}

}  // namespace
