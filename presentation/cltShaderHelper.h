#pragma once
// The client's shader helper: at the renderer start it hands the engine
// the folders of compiled shader programs (as program search folders) and
// keeps the folders of shader descriptions for the shader libraries.
#include <string>
#include <vector>

#include "engine/system/NiMemObject.h"

class cltShaderHelper : public NiMemObject {
 public:
  cltShaderHelper() = default;
  ~cltShaderHelper() = default;

  // Adds each program folder to the shader registry's program folders and
  // keeps both lists. False when a folder could not be added (no registry).
  bool ShaderStartUp(const char* const* programFolders, int programCount, const char* const* shaderFolders,
                     int shaderCount);

  const std::vector<std::string>& GetProgramFolders() const { return m_ProgramFolders; }
  const std::vector<std::string>& GetShaderFolders() const { return m_ShaderFolders; }

 private:
  std::vector<std::string> m_ProgramFolders;
  std::vector<std::string> m_ShaderFolders;
};
