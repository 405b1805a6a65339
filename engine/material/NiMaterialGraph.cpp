#include "engine/material/NiMaterialGraph.h"

#include <cstdio>
#include <cstring>

#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"

namespace {

constexpr const char* kSeparator =
    "//---------------------------------------------------------------------------\n";
constexpr std::uint32_t kWrapColumn = 80;
constexpr std::uint32_t kContinuationIndent = 8;

struct SemanticRow {
  const char* word;
  const char* semantic;
};

constexpr SemanticRow kSemantics[] = {
    {"Position", "POSITION"},
    {"BlendWeight", "BLENDWEIGHT"},
    {"BlendIndices", "BLENDINDICES"},
    {"Normal", "NORMAL"},
    {"PSize", "PSIZE"},
    {"TexCoord", "TEXCOORD"},
    {"Tangent", "TANGENT"},
    {"Binormal", "BINORMAL"},
    {"TessFactor", "TESSFACTOR"},
    {"PositionT", "POSITIONT"},
    {"Color", "COLOR"},
    {"Fog", "FOG"},
    {"Depth", "DEPTH"},
    {"Sample", "SAMPLE"},
};
constexpr std::uint32_t kUnknownRank = 6;

bool TextIs(const NiFixedString& text, const char* value) {
  return text.Exists() && std::strcmp(text.GetText(), value) == 0;
}

const char* TextOf(const NiFixedString& text) { return text.Exists() ? text.GetText() : ""; }

std::uint32_t TextLength(const char* text) {
  return text != nullptr ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
}

NiFixedString Joined(const char* first, const char* second) {
  NiCowString text(first);
  text.Append(second);
  return NiFixedString(text.GetText());
}

// A fragment's function bears its name; a name that begins with a digit,
// which no shader function name may, is written after an underscore.
void AppendFunctionName(NiCowString& text, const NiFixedString& name) {
  const char* value = TextOf(name);
  if (value[0] >= '0' && value[0] <= '9') text.Append("_");
  text.Append(value);
}

bool IsConsumer(const NiMaterialNode* node) {
  return NiDynamicCast<NiMaterialResourceConsumerNode>(node) != nullptr;
}

}  // namespace

NiMaterialGraph::NiMaterialGraph(const NiFixedString& platform, const NiFixedString& language,
                                 const TargetArray* targets)
    : m_kDescription(NiCowString::WithCapacity(256)),
      m_kPlatform(platform),
      m_kLanguage(language),
      m_pkTargets(targets) {}

void NiMaterialGraph::Reset() {
  m_kNodes.RemoveAll();
  m_kLinks.RemoveAll();
}

bool NiMaterialGraph::AddNode(NiMaterialNode* node) { return node != nullptr && m_kNodes.Add(node) >= 0; }

bool NiMaterialGraph::HoldsNode(const NiMaterialNode* node) const {
  if (node == nullptr) return false;
  for (std::uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    if (m_kNodes.GetAt(i) == node) return true;
  }
  return false;
}

bool NiMaterialGraph::CanConnectTypes(const NiFixedString& outputType, const NiFixedString& inputType) const {
  if (outputType == inputType) return true;
  if (!outputType.Exists() || !inputType.Exists()) return false;
  const char* out = outputType.GetText();
  const char* in = inputType.GetText();
  if (std::strcmp(out, "float4") == 0) {
    return std::strcmp(in, "float3") == 0 || std::strcmp(in, "float2") == 0 || std::strcmp(in, "float") == 0;
  }
  if (std::strcmp(out, "float3") == 0) return std::strcmp(in, "float2") == 0 || std::strcmp(in, "float") == 0;
  if (std::strcmp(out, "float2") == 0) return std::strcmp(in, "float") == 0;
  return false;
}

bool NiMaterialGraph::ValidateLink(const NiMaterialLink* link) const {
  if (link == nullptr || link->GetOutputResource() == nullptr || link->GetInputResource() == nullptr)
    return false;
  return CanConnectTypes(link->GetOutputResource()->GetType(), link->GetInputResource()->GetType());
}

bool NiMaterialGraph::AddLink(NiMaterialLink* link) {
  NiMaterialLinkPtr hold = link;
  if (!ValidateLink(link)) return false;
  return m_kLinks.Add(link) >= 0;
}

const char* NiMaterialGraph::GetShaderSemantic(const NiFixedString& semantic) const {
  for (const SemanticRow& row : kSemantics) {
    if (TextIs(semantic, row.word)) return row.semantic;
  }
  return "TEXCOORD";
}

std::uint32_t NiMaterialGraph::GetSemanticRank(const NiFixedString& semantic) const {
  for (std::uint32_t i = 0; i < sizeof(kSemantics) / sizeof(kSemantics[0]); ++i) {
    if (TextIs(semantic, kSemantics[i].word)) return i;
  }
  return kUnknownRank;
}

NiMaterialNode* NiMaterialGraph::FindNodeWithResource(const NiMaterialResource* resource) const {
  for (std::uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    NiMaterialNode* node = m_kNodes.GetAt(i);
    if (node != nullptr && node->ContainsResource(resource)) return node;
  }
  return nullptr;
}

NiMaterialNode* NiMaterialGraph::FindNodeByName(const NiFixedString& name, std::uint32_t occurrence) const {
  for (std::uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    NiMaterialNode* node = m_kNodes.GetAt(i);
    if (node != nullptr && node->GetName() == name) {
      if (occurrence == 0) return node;
      --occurrence;
    }
  }
  return nullptr;
}

bool NiMaterialGraph::Connect(NiMaterialResource* outputResource, NiMaterialResource* inputResource) {
  if (outputResource == nullptr || inputResource == nullptr) return false;
  NiMaterialNode* outputNode = FindNodeWithResource(outputResource);
  NiMaterialNode* inputNode = FindNodeWithResource(inputResource);
  if (outputNode == nullptr || inputNode == nullptr) return false;
  return AddLink(new NiMaterialLink(outputResource, outputNode, inputResource, inputNode));
}

bool NiMaterialGraph::Connect(const NiFixedString& outputVariable, NiMaterialNode* outputNode,
                              const NiFixedString& inputVariable, NiMaterialNode* inputNode) {
  if (outputNode == nullptr || inputNode == nullptr) return false;
  NiMaterialResource* output = outputNode->GetOutputResourceByVariable(outputVariable);
  NiMaterialResource* input = inputNode->GetInputResourceByVariable(inputVariable);
  if (output == nullptr || input == nullptr) return false;
  return AddLink(new NiMaterialLink(output, outputNode, input, inputNode));
}

bool NiMaterialGraph::Connect(NiMaterialResource* outputResource, const NiFixedString& inputVariable,
                              NiMaterialNode* inputNode) {
  if (outputResource == nullptr || inputNode == nullptr) return false;
  NiMaterialResource* input = inputNode->GetInputResourceByVariable(inputVariable);
  NiMaterialNode* outputNode = FindNodeWithResource(outputResource);
  if (input == nullptr || outputNode == nullptr) return false;
  return AddLink(new NiMaterialLink(outputResource, outputNode, input, inputNode));
}

bool NiMaterialGraph::Connect(const NiFixedString& outputVariable, NiMaterialNode* outputNode,
                              NiMaterialResource* inputResource) {
  if (outputNode == nullptr || inputResource == nullptr) return false;
  NiMaterialResource* output = outputNode->GetOutputResourceByVariable(outputVariable);
  NiMaterialNode* inputNode = FindNodeWithResource(inputResource);
  if (output == nullptr || inputNode == nullptr) return false;
  return AddLink(new NiMaterialLink(output, outputNode, inputResource, inputNode));
}

NiMaterialLink* NiMaterialGraph::FindLinkToInput(const NiMaterialResource* input, std::uint32_t k) const {
  for (std::uint32_t i = 0; i < m_kLinks.GetSize(); ++i) {
    NiMaterialLink* link = m_kLinks.GetAt(i);
    if (link != nullptr && link->GetInputResource() == input) {
      if (k == 0) return link;
      --k;
    }
  }
  return nullptr;
}

NiMaterialLink* NiMaterialGraph::FindLinkFromOutput(const NiMaterialResource* output, std::uint32_t k) const {
  for (std::uint32_t i = 0; i < m_kLinks.GetSize(); ++i) {
    NiMaterialLink* link = m_kLinks.GetAt(i);
    if (link != nullptr && link->GetOutputResource() == output) {
      if (k == 0) return link;
      --k;
    }
  }
  return nullptr;
}

void NiMaterialGraph::SetOutputExpression(const NiMaterialResource* output, const NiFixedString& expression,
                                          bool force) {
  for (std::uint32_t i = 0; i < m_kLinks.GetSize(); ++i) {
    NiMaterialLink* link = m_kLinks.GetAt(i);
    if (link == nullptr || link->GetOutputResource() != output) continue;
    if (force || link->GetExpression().GetLength() == 0) link->SetExpression(expression);
  }
}

NiFixedString NiMaterialGraph::GetInputExpression(const NiMaterialResource* resource,
                                                  const NiMaterialNode* node, bool isInput) const {
  if (resource == nullptr) return NiFixedString();
  if (isInput) {
    const NiMaterialLink* link = FindLinkToInput(resource, 0);
    if (link == nullptr) return NiFixedString();
    if (link->GetExpression().GetLength() != 0) return link->GetExpression();
    const NiMaterialResource* output = link->GetOutputResource();
    if (output == nullptr) return NiFixedString();
    if (output->GetDefaultValue().GetLength() != 0) {
      return Joined(TextOf(output->GetType()), output->GetDefaultValue().GetText());
    }
    return GetInputExpression(output, link->GetOutputNode(), false);
  }
  for (std::uint32_t k = 0;; ++k) {
    const NiMaterialLink* link = FindLinkFromOutput(resource, k);
    if (link == nullptr) break;
    if (link->GetExpression().GetLength() != 0) return link->GetExpression();
  }
  return NiFixedString();
}

NiFragmentCodeBlock* NiMaterialGraph::ChooseCodeBlock(const NiMaterialNode* node) const {
  const auto* fragment = NiDynamicCast<NiMaterialFragmentNode>(node);
  if (fragment == nullptr || m_pkTargets == nullptr) return nullptr;
  const std::uint32_t count = m_pkTargets->GetSize();
  for (std::uint32_t t = 0; t < count; ++t) {
    const char* target = m_pkTargets->GetAt(t).GetText();
    if (target == nullptr || target[0] == '\0') continue;
    NiFragmentCodeBlock* block =
        fragment->FindCodeBlock(TextOf(m_kLanguage), TextOf(m_kPlatform), &target, 1);
    if (block != nullptr) return block;
  }
  return nullptr;
}

bool NiMaterialGraph::OrderNodes(NodeArray& ordered) const {
  NodeArray work{10};
  for (std::uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    if (m_kNodes.GetAt(i) != nullptr) work.Add(m_kNodes.GetAt(i));
  }
  auto isOrdered = [&ordered](const NiMaterialNode* node) {
    for (std::uint32_t i = 0; i < ordered.GetSize(); ++i) {
      if (ordered.GetAt(i) == node) return true;
    }
    return false;
  };
  while (work.GetSize() > 0) {
    bool moved = false;
    for (std::uint32_t i = 0; i < work.GetSize();) {
      NiMaterialNode* node = work.GetAt(i);
      bool ready = true;
      for (std::uint32_t k = 0; ready && k < node->GetInputCount(); ++k) {
        const NiMaterialResource* input = node->GetInput(k);
        if (input == nullptr) continue;
        const NiMaterialLink* link = FindLinkToInput(input, 0);
        if (link != nullptr && !isOrdered(link->GetOutputNode())) ready = false;
      }
      if (ready) {
        ordered.Add(node);
        work.RemoveAtAndShift(i);
        moved = true;
      } else {
        ++i;
      }
    }
    if (!moved) return false;
  }
  return true;
}

NiCowString NiMaterialGraph::EmitParameter(const NiMaterialResource* resource) {
  NiCowString text = NiCowString::WithCapacity(1024);
  if (resource == nullptr) return text;
  text.Append(TextOf(resource->GetType()));
  text.Append(" ");
  text.Append(TextOf(resource->GetVariable()));
  if (resource->GetCount() != 1) {
    char number[32];
    std::snprintf(number, sizeof(number), "[%u]", resource->GetCount());
    text.Append(number);
  }
  return text;
}

NiCowString NiMaterialGraph::EmitFunction(const NiMaterialNode* node,
                                          const NiFragmentCodeBlock* block) const {
  NiCowString text = NiCowString::WithCapacity(1024);
  const auto* fragment = NiDynamicCast<NiMaterialFragmentNode>(node);
  if (fragment == nullptr || block == nullptr) return text;
  if (fragment->GetDescription().GetText() != nullptr) {
    text.Append("/*\n");
    text.Append(fragment->GetDescription().GetText());
    text.Append("\n*/\n");
  }
  text.Append("\nvoid ");
  AppendFunctionName(text, node->GetName());
  text.Append("(");
  bool first = true;
  for (std::uint32_t i = 0; i < node->GetInputCount(); ++i) {
    if (node->GetInput(i) == nullptr) continue;
    if (!first) text.Append(",\n    ");
    first = false;
    text.Append(EmitParameter(node->GetInput(i)).GetText());
  }
  for (std::uint32_t i = 0; i < node->GetOutputCount(); ++i) {
    if (node->GetOutput(i) == nullptr) continue;
    if (!first) text.Append(",\n    ");
    first = false;
    text.Append("out ");
    text.Append(EmitParameter(node->GetOutput(i)).GetText());
  }
  text.Append(")\n{\n");
  text.Append(block->GetText().GetText() != nullptr ? block->GetText().GetText() : "");
  text.Append("\n}\n");
  text.Append(kSeparator);
  text.Append("\n");
  return text;
}

NiCowString NiMaterialGraph::EmitStructMembers(const ResourceArray& members) const {
  // A stable placement by rank.
  ResourceArray sorted{1};
  NiTValueArray<std::uint32_t> ranks{1};
  for (std::uint32_t i = 0; i < members.GetSize(); ++i) {
    NiMaterialResource* member = members.GetAt(i);
    if (member == nullptr) continue;
    const std::uint32_t rank = GetSemanticRank(member->GetSemantic());
    std::uint32_t at = sorted.GetSize();
    while (at > 0 && ranks.GetAt(at - 1) > rank) --at;
    sorted.Add(nullptr);
    ranks.Add(0);
    for (std::uint32_t j = sorted.GetSize() - 1; j > at; --j) {
      sorted.SetAt(j, sorted.GetAt(j - 1));
      ranks.SetAt(j, ranks.GetAt(j - 1));
    }
    sorted.SetAt(at, member);
    ranks.SetAt(at, rank);
  }
  NiCowString text = NiCowString::WithCapacity(1024);
  const char* previous = nullptr;
  std::uint32_t index = 0;
  for (std::uint32_t i = 0; i < sorted.GetSize(); ++i) {
    const NiMaterialResource* member = sorted.GetAt(i);
    const char* semantic = GetShaderSemantic(member->GetSemantic());
    if (previous != nullptr && std::strcmp(previous, semantic) == 0) {
      ++index;
    } else {
      index = 0;
    }
    previous = semantic;
    char number[32];
    std::snprintf(number, sizeof(number), "%u", index);
    text.Append("    ");
    text.Append(TextOf(member->GetType()));
    text.Append(" ");
    text.Append(TextOf(member->GetVariable()));
    text.Append(" : ");
    text.Append(semantic);
    text.Append(number);
    text.Append(";\n");
  }
  return text;
}

NiCowString NiMaterialGraph::EmitFunctionCall(const NiMaterialNode* node, std::uint32_t callNumber) {
  NiCowString declarations = NiCowString::WithCapacity(1024);
  NiCowString call = NiCowString::WithCapacity(1024);
  call.Append("    ");
  AppendFunctionName(call, node->GetName());
  call.Append("(");
  std::uint32_t lineLength = call.Length();
  bool written = false;
  auto addArgument = [&](const char* argument) {
    if (written) {
      call.Append(", ");
      lineLength += 2;
    }
    written = true;
    const std::uint32_t length = TextLength(argument);
    if (length + lineLength < kWrapColumn) {
      lineLength += length;
    } else {
      call.Append("\n        ");
      lineLength = length + kContinuationIndent;
    }
    call.Append(argument != nullptr ? argument : "");
  };
  for (std::uint32_t i = 0; i < node->GetInputCount(); ++i) {
    const NiMaterialResource* input = node->GetInput(i);
    if (input == nullptr) continue;
    NiFixedString argument = GetInputExpression(input, node, true);
    if (argument.GetLength() == 0 && input->GetDefaultValue().GetLength() != 0) {
      argument = Joined(TextOf(input->GetType()), input->GetDefaultValue().GetText());
    }
    addArgument(TextOf(argument));
  }
  for (std::uint32_t i = 0; i < node->GetOutputCount(); ++i) {
    const NiMaterialResource* output = node->GetOutput(i);
    if (output == nullptr) continue;
    NiFixedString argument;
    for (std::uint32_t k = 0;; ++k) {
      const NiMaterialLink* link = FindLinkFromOutput(output, k);
      if (link == nullptr) break;
      if (link->GetExpression().GetLength() != 0) {
        argument = link->GetExpression();
        break;
      }
    }
    if (argument.GetLength() == 0) {
      char name[256];
      std::snprintf(name, sizeof(name), "%s_CallOut%u", TextOf(output->GetVariable()), callNumber);
      declarations.Append("    ");
      declarations.Append(TextOf(output->GetType()));
      declarations.Append(" ");
      declarations.Append(name);
      declarations.Append(";\n");
      argument = name;
      SetOutputExpression(output, argument, true);
    }
    addArgument(TextOf(argument));
  }
  call.Append(");");
  char comment[48];
  std::snprintf(comment, sizeof(comment), "\t// Function call #%u\n", callNumber);
  NiCowString text = NiCowString::WithCapacity(1024);
  text.Append(comment);
  text.Append(declarations.GetText() != nullptr ? declarations.GetText() : "");
  text.Append(call.GetText());
  text.Append("\n");
  return text;
}

NiCowString NiMaterialGraph::EmitOutputAssignments(const NiMaterialNode* consumer) const {
  NiCowString text = NiCowString::WithCapacity(1024);
  for (std::uint32_t i = 0; i < consumer->GetInputCount(); ++i) {
    const NiMaterialResource* input = consumer->GetInput(i);
    if (input == nullptr) continue;
    for (std::uint32_t k = 0;; ++k) {
      const NiMaterialLink* link = FindLinkToInput(input, k);
      if (link == nullptr) break;
      const auto* producer = NiDynamicCast<NiMaterialResourceProducerNode>(link->GetOutputNode());
      if (producer == nullptr) continue;
      const NiMaterialResource* output = link->GetOutputResource();
      text.Append("    Out.");
      text.Append(TextOf(input->GetVariable()));
      text.Append(" = ");
      if (TextIs(producer->GetStorage(), "Static")) {
        text.Append(TextOf(output->GetType()));
        text.Append(TextOf(output->GetDefaultValue()));
      } else if (TextIs(producer->GetStorage(), "Uniform")) {
        text.Append(TextOf(output->GetVariable()));
      } else {
        text.Append("In.");
        text.Append(TextOf(output->GetVariable()));
      }
      text.Append(";\n");
    }
  }
  return text;
}

bool NiMaterialGraph::Generate(NiCowString& text, const char*, std::uint32_t, ResourceArray& uniforms) {
  text = NiCowString();
  if (m_kNodes.GetCount() == 0) return true;
  uniforms.RemoveAll();

  // Every link must join nodes of this graph.
  for (std::uint32_t i = 0; i < m_kLinks.GetSize(); ++i) {
    const NiMaterialLink* link = m_kLinks.GetAt(i);
    if (link == nullptr) continue;
    if (!HoldsNode(link->GetOutputNode()) || !HoldsNode(link->GetInputNode())) return false;
  }
  NodeArray ordered{10};
  if (!OrderNodes(ordered)) return false;

  ResourceArray inputMembers{1};
  ResourceArray outputMembers{1};
  NiTValueArray<NiFragmentCodeBlockPtr> written{1};
  NiCowString functions = NiCowString::WithCapacity(1024);
  for (std::uint32_t n = 0; n < ordered.GetSize(); ++n) {
    NiMaterialNode* node = ordered.GetAt(n);
    if (IsConsumer(node)) {
      for (std::uint32_t i = 0; i < node->GetInputCount(); ++i) {
        NiMaterialResource* input = node->GetInput(i);
        if (input == nullptr) continue;
        outputMembers.Add(input);
        const NiFixedString expression = Joined("Out.", TextOf(input->GetVariable()));
        for (std::uint32_t k = 0;; ++k) {
          NiMaterialLink* link = FindLinkToInput(input, k);
          if (link == nullptr) break;
          link->SetExpression(expression);
        }
      }
    } else if (const auto* producer = NiDynamicCast<NiMaterialResourceProducerNode>(node)) {
      for (std::uint32_t i = 0; i < node->GetOutputCount(); ++i) {
        NiMaterialResource* output = node->GetOutput(i);
        if (output == nullptr) continue;
        NiFixedString expression;
        if (TextIs(producer->GetStorage(), "Uniform")) {
          uniforms.Add(output);
          expression = output->GetVariable();
        } else if (TextIs(producer->GetStorage(), "Static")) {
          expression = output->GetVariable();
        } else {
          inputMembers.Add(output);
          expression = Joined("In.", TextOf(output->GetVariable()));
        }
        SetOutputExpression(output, expression, true);
      }
    } else if (NiDynamicCast<NiMaterialFragmentNode>(node) != nullptr) {
      NiFragmentCodeBlock* block = ChooseCodeBlock(node);
      if (block == nullptr) {
        uniforms.RemoveAll();
        return false;
      }
      bool seen = false;
      for (std::uint32_t i = 0; i < written.GetSize() && !seen; ++i) seen = written.GetAt(i) == block;
      if (!seen) {
        functions.Append(EmitFunction(node, block).GetText());
        written.Add(block);
      }
    }
  }

  NiCowString result = NiCowString::WithCapacity(1024);
  result.Append("/*\nShader description:\n");
  result.Append(m_kDescription.GetText() != nullptr ? m_kDescription.GetText() : "");
  result.Append("\n*/\n\n");
  result.Append(kSeparator);
  result.Append(
      "// Types:\n#if defined(DIRECT3D)\n#define BONEMATRIX_TYPE float4x3\n#else\n#define BONEMATRIX_TYPE "
      "float3x4\n#endif\n");
  result.Append(kSeparator);
  result.Append("\n");
  result.Append(kSeparator);
  result.Append("// Constant variables:\n");
  result.Append(kSeparator);
  result.Append("\n");
  for (std::uint32_t i = 0; i < uniforms.GetSize(); ++i) {
    const NiMaterialResource* uniform = uniforms.GetAt(i);
    result.Append(EmitParameter(uniform).GetText());
    result.Append(";\n");
  }
  result.Append(kSeparator);
  result.Append("// Functions:\n");
  result.Append(kSeparator);
  result.Append("\n");
  result.Append(functions.GetText() != nullptr ? functions.GetText() : "");
  result.Append(kSeparator);
  result.Append("// Input:\n");
  result.Append(kSeparator);
  result.Append("\nstruct Input\n{\n");
  result.Append(EmitStructMembers(inputMembers).GetText());
  result.Append("\n};\n\n");
  result.Append(kSeparator);
  result.Append("// Output:\n");
  result.Append(kSeparator);
  result.Append("\nstruct Output\n{\n");
  result.Append(EmitStructMembers(outputMembers).GetText());
  result.Append("\n};\n\n");
  result.Append(kSeparator);
  result.Append("// Main():\n");
  result.Append(kSeparator);
  result.Append("\nOutput Main(Input In)\n{\n    Output Out;\n");
  std::uint32_t callNumber = 0;
  for (std::uint32_t n = 0; n < ordered.GetSize(); ++n) {
    const NiMaterialNode* node = ordered.GetAt(n);
    if (NiDynamicCast<NiMaterialFragmentNode>(node) != nullptr) {
      result.Append(EmitFunctionCall(node, callNumber).GetText());
      result.Append("\n");
      ++callNumber;
    } else if (IsConsumer(node)) {
      result.Append(EmitOutputAssignments(node).GetText());
    }
  }
  result.Append("    return Out;\n}\n\n");
  text = result;
  return true;
}
