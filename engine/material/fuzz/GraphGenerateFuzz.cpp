// Program text from graphs built out of fuzzed link lists: the bytes pick
// node kinds, resource types and semantics, and the links between any two
// resources (nodes outside the graph included), so cycles, foreign nodes
// and fragments without code blocks all occur. Generation must finish and
// either refuse the graph or write a text in which no function or call
// name begins with a digit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/main/init/NiInit.h"
#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : m_pData(data), m_uiSize(size) {}
  std::uint8_t Next() { return m_uiAt < m_uiSize ? m_pData[m_uiAt++] : 0; }
  bool Done() const { return m_uiAt >= m_uiSize; }

 private:
  const std::uint8_t* m_pData;
  std::size_t m_uiSize;
  std::size_t m_uiAt = 0;
};

const char* const kTypes[] = {"float", "float2", "float3", "float4", "float4x4", "sampler2D"};
const char* const kSemantics[] = {"Position", "Normal", "TexCoord", "Color", "Glitter", "Fog"};
const char* const kStorages[] = {"Vertex", "Uniform", "Static", "Pixel"};
const char* const kVariables[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
// Fragment names, some of which begin with a digit.
const char* const kFragmentNames[] = {"A", "B", "C", "Light", "9thOrder", "0", "AddFloat4", "7"};

// Whether a written function or call bears a name that begins with a digit.
bool NamesADigitFunction(const char* text) {
  for (const char* at = text; (at = std::strstr(at, "void ")) != nullptr; at += 5) {
    if (at[5] >= '0' && at[5] <= '9') return true;
  }
  for (const char* at = text; (at = std::strstr(at, "\n    ")) != nullptr; at += 5) {
    if (at[5] >= '0' && at[5] <= '9') return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = NiInit(nullptr);
  if (!started || size > 4096) return 0;
  Bytes bytes(data, size);
  NiMaterialGraph::TargetArray targets{1};
  targets.Add(NiFixedString("vs_2_0"));
  NiMaterialGraphPtr graph = new NiMaterialGraph(NiFixedString("DX9"), NiFixedString("hlsl"), &targets);
  NiFragmentCodeBlockPtr block = new NiFragmentCodeBlock;
  block->SetLanguage(NiFixedString("hlsl"));
  block->SetPlatforms(NiFixedString("DX9"));
  block->SetTargets(NiFixedString("vs_2_0"));
  block->SetText("    // body");

  constexpr std::uint32_t kMaxNodes = 12;
  NiMaterialNodePtr nodes[kMaxNodes];
  const std::uint32_t nodeCount = 1 + bytes.Next() % kMaxNodes;
  for (std::uint32_t n = 0; n < nodeCount; ++n) {
    const std::uint8_t kind = bytes.Next();
    NiMaterialNodePtr node;
    switch (kind % 4) {
      case 0:
        node = new NiMaterialResourceProducerNode(NiFixedString("Producer"),
                                                  NiFixedString(kStorages[(kind >> 2) % 4]));
        break;
      case 1:
        node = new NiMaterialResourceConsumerNode(NiFixedString("Out"), NiFixedString("Vertex"));
        break;
      default: {
        NiPointer<NiMaterialFragmentNode> fragment = new NiMaterialFragmentNode;
        fragment->SetName(NiFixedString(kFragmentNames[(kind >> 2) % 8]));
        if ((kind & 0x80) == 0) fragment->AddCodeBlock(block);
        node = fragment;
        break;
      }
    }
    const std::uint32_t resources = bytes.Next() % 5;
    for (std::uint32_t r = 0; r < resources; ++r) {
      const std::uint8_t pick = bytes.Next();
      const NiFixedString type(kTypes[pick % 6]);
      const NiFixedString semantic(kSemantics[(pick >> 3) % 6]);
      const NiFixedString variable(kVariables[r]);
      NiMaterialResource* resource =
          (pick & 0x80) != 0 ? node->AddInputResource(type, semantic, NiFixedString(""), variable)
                             : node->AddOutputResource(type, semantic, NiFixedString(""), variable);
      if (resource != nullptr && (pick & 0x40) != 0) resource->SetDefaultValue(NiFixedString("(0.5)"));
      if (resource != nullptr && (pick & 0x20) != 0) resource->SetCount(pick % 31);
    }
    nodes[n] = node;
    // Some nodes stay outside the graph.
    if ((kind & 0x40) == 0) graph->AddNode(node);
  }
  while (!bytes.Done()) {
    NiMaterialNode* from = nodes[bytes.Next() % nodeCount];
    NiMaterialNode* to = nodes[bytes.Next() % nodeCount];
    const std::uint8_t slots = bytes.Next();
    NiMaterialResource* output = from->GetOutput(slots % 5);
    NiMaterialResource* input = to->GetInput((slots >> 3) % 5);
    if (output == nullptr || input == nullptr) continue;
    graph->AddLink(new NiMaterialLink(output, from, input, to));
  }
  NiCowString text;
  NiMaterialGraph::ResourceArray uniforms{1};
  if (!graph->Generate(text, "program", 0, uniforms)) {
    if (text.Length() != 0 || uniforms.GetSize() != 0) std::abort();
  } else if (text.GetText() != nullptr && NamesADigitFunction(text.GetText())) {
    std::abort();
  }
  return 0;
}
