#pragma once
// One call of a standard fragment as the program text generator writes
// it: the fragment's function and a call whose inputs come from literal
// constants or named variables, inside a one-pixel test program.
#include <string>
#include <utility>
#include <vector>

#include "engine/main/shader/NiFragmentLibrary.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiMaterialResourceProducerNode.h"
#include "engine/material/tests/programs/GlslProgramRunner.h"

namespace programtest {

class FragmentProgram {
 public:
  // A copy of the fragment from a new standard library, and its code
  // block for the language, platform and target. BONEMATRIX_TYPE is
  // float4x3 on the Direct3D platforms and float3x4 elsewhere, as the
  // generated program text defines it.
  FragmentProgram(const char* fragment, const char* target, const char* platform = "DX9",
                  const char* language = "hlsl");

  // Feeds the input from a literal constant: "(1.0, 2.0)" gives
  // float2(1.0, 2.0) in the call.
  FragmentProgram& Literal(const char* variable, const char* value);
  // Feeds the input from a variable or uniform the test program declares.
  FragmentProgram& Variable(const char* variable, const char* expression);

  // The name the call writes the output into.
  static std::string Out(const char* variable) { return std::string(variable) + "_CallOut0"; }

  // Declarations (uniforms), statements before the call and the value of
  // vm_Result after it (a float4 expression).
  ProgramResult Run(const std::string& uniforms, const std::string& before, const std::string& result,
                    const std::vector<SamplerBinding>& samplers = {});

  bool HasBlock() const { return m_pkBlock != nullptr; }

 private:
  NiMaterialGraph::TargetArray m_kTargets{1};
  NiMaterialGraphPtr m_spGraph;
  NiMaterialFragmentNodePtr m_spNode;
  bool m_bDirect3D = true;
  NiFragmentCodeBlock* m_pkBlock = nullptr;
  NiPointer<NiMaterialResourceProducerNode> m_spConstants;
};

}  // namespace programtest
