#include "engine/material/NiRecordingProgramCache.h"

#include <algorithm>

NiRecordingProgram::NiRecordingProgram(ProgramType type, const char* name, const char* text)
    : NiGPUProgram(type), m_kName(name != nullptr ? name : ""), m_kText(text != nullptr ? text : "") {}

const char* NiRecordingProgram::GetVariableName(std::uint32_t index) const {
  return index < m_kVariables.size() ? m_kVariables[index].c_str() : nullptr;
}

NiRecordingProgramCache::NiRecordingProgramCache(std::uint32_t version, const char* profile)
    : NiGPUProgramCache(version, false, false) {
  SetProfile(profile);
  GetCompatibleProfileArray().Add(NiFixedString(profile));
}

NiGPUProgram* NiRecordingProgramCache::GenerateProgram(const char* name, NiGPUProgram::ProgramType type,
                                                       const char* code, const ResourceArray& resources) {
  if (name == nullptr) return nullptr;
  m_kCompiledNames.emplace_back(name);
  m_kCompiledTexts.emplace_back(code != nullptr ? code : "");
  if (std::find(m_kInjected.begin(), m_kInjected.end(), name) != m_kInjected.end()) return nullptr;
  NiPointer<NiRecordingProgram> program = new NiRecordingProgram(type, name, code);
  for (std::uint32_t i = 0; i < resources.GetSize(); ++i) {
    const NiMaterialResource* resource = resources.GetAt(i);
    if (resource != nullptr) program->AddVariable(resource->GetVariable().GetText());
  }
  if (!StoreProgram(NiFixedString(name), program, resources)) return nullptr;
  return program;
}
