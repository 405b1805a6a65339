#include "presentation/cltShaderHelper.h"

#include "engine/main/shader/NiShaderRegistry.h"

bool cltShaderHelper::ShaderStartUp(const char* const* programFolders, int programCount,
                                    const char* const* shaderFolders, int shaderCount) {
  bool added = true;
  m_ProgramFolders.clear();
  m_ShaderFolders.clear();
  for (int i = 0; i < programCount && programFolders != nullptr; ++i) {
    if (programFolders[i] == nullptr) continue;
    m_ProgramFolders.emplace_back(programFolders[i]);
    if (!NiShaderRegistry::AddProgramFolder(programFolders[i])) added = false;
  }
  for (int i = 0; i < shaderCount && shaderFolders != nullptr; ++i) {
    if (shaderFolders[i] != nullptr) m_ShaderFolders.emplace_back(shaderFolders[i]);
  }
  return added;
}
