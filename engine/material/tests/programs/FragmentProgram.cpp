#include "engine/material/tests/programs/FragmentProgram.h"

#include <cstring>

#include "engine/material/NiStandardFragmentLibrary.h"

namespace programtest {

FragmentProgram::FragmentProgram(const char* fragment, const char* target, const char* platform,
                                 const char* language)
    : m_bDirect3D(std::strcmp(platform, "DX9") == 0 || std::strcmp(platform, "D3D10") == 0) {
  m_kTargets.Add(NiFixedString(target));
  m_spGraph = new NiMaterialGraph(NiFixedString(platform), NiFixedString(language), &m_kTargets);
  NiFragmentLibraryPtr library = CreateStandardFragmentLibrary();
  m_spNode = library->GetFragment(NiFixedString(fragment), true);
  if (m_spNode == nullptr) return;
  const char* targets[] = {target};
  m_pkBlock = m_spNode->FindCodeBlock(language, platform, targets, 1);
  m_spConstants = new NiMaterialResourceProducerNode(NiFixedString("Constants"), NiFixedString("Static"));
  m_spGraph->AddNode(m_spConstants);
  m_spGraph->AddNode(m_spNode);
}

FragmentProgram& FragmentProgram::Literal(const char* variable, const char* value) {
  NiMaterialResource* input = m_spNode->GetInputResourceByVariable(NiFixedString(variable));
  if (input == nullptr) return *this;
  NiMaterialResource* constant = m_spConstants->AddOutputConstant(input->GetType(), NiFixedString(value));
  m_spGraph->Connect(constant, input);
  return *this;
}

FragmentProgram& FragmentProgram::Variable(const char* variable, const char* expression) {
  NiMaterialResource* input = m_spNode->GetInputResourceByVariable(NiFixedString(variable));
  if (input == nullptr) return *this;
  NiMaterialResource* source = m_spConstants->AddOutputResource(input->GetType(), NiFixedString(""),
                                                                NiFixedString(""), NiFixedString(expression));
  m_spGraph->Connect(source, input);
  m_spGraph->SetOutputExpression(source, NiFixedString(expression), true);
  return *this;
}

ProgramResult FragmentProgram::Run(const std::string& uniforms, const std::string& before,
                                   const std::string& result, const std::vector<SamplerBinding>& samplers) {
  ProgramResult failed;
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr || m_pkBlock == nullptr) {
    failed.log = runner == nullptr ? "no off-screen context" : "no code block";
    return failed;
  }
  std::string declarations =
      m_bDirect3D ? "#define BONEMATRIX_TYPE float4x3\n" : "#define BONEMATRIX_TYPE float3x4\n";
  declarations += uniforms + "\n" + m_spGraph->EmitFunction(m_spNode, m_pkBlock).GetText();
  std::string body = before + "\n" + m_spGraph->EmitFunctionCall(m_spNode, 0).GetText();
  body += "    vm_Result = " + result + ";\n";
  return runner->Run(declarations, body, samplers);
}

}  // namespace programtest
