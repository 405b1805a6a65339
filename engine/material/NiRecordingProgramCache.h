#pragma once
// The headless program cache: it "compiles" a program by keeping its name
// and text, answers success or a failure injected by name, and remembers
// the failed names like every program cache. The headless renderer and the
// tests use it where the Direct3D renderer compiles with D3DX.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/main/shader/NiGPUProgram.h"
#include "engine/main/shader/NiGPUProgramCache.h"

class NiRecordingProgram : public NiGPUProgram {
 public:
  NiRecordingProgram(ProgramType type, const char* name, const char* text);
  std::uint32_t GetVariableCount() const override { return static_cast<std::uint32_t>(m_kVariables.size()); }
  const char* GetVariableName(std::uint32_t index) const override;
  const std::string& GetName() const { return m_kName; }
  const std::string& GetText() const { return m_kText; }
  void AddVariable(const char* name) { m_kVariables.emplace_back(name != nullptr ? name : ""); }

 private:
  std::string m_kName;
  std::string m_kText;
  std::vector<std::string> m_kVariables;
};

class NiRecordingProgramCache : public NiGPUProgramCache {
 public:
  // `profile` is the target compiled for ("vs_2_0", "ps_2_0" ...); it is
  // also the only compatible target.
  NiRecordingProgramCache(std::uint32_t version, const char* profile);

  NiGPUProgram* GenerateProgram(const char* name, NiGPUProgram::ProgramType type, const char* code,
                                const ResourceArray& resources) override;
  const char* GetLanguage() const override { return "hlsl"; }
  const char* GetPlatform() const override { return "DX9"; }
  bool WriteProgramData(NiByteStream& file, const NiGPUProgram* program) override { return false; }
  bool ReadProgramData(NiByteStream& file, bool skip, NiGPUProgramPtr& program) override { return false; }

  // A later compile of that name fails.
  void InjectFailure(const char* name) { m_kInjected.emplace_back(name != nullptr ? name : ""); }
  // Every compile asked for, in order (names and texts).
  std::uint32_t GetCompileCount() const { return static_cast<std::uint32_t>(m_kCompiledNames.size()); }
  const std::string& GetCompiledName(std::uint32_t index) const { return m_kCompiledNames[index]; }
  const std::string& GetCompiledText(std::uint32_t index) const { return m_kCompiledTexts[index]; }

 private:
  std::vector<std::string> m_kInjected;
  std::vector<std::string> m_kCompiledNames;
  std::vector<std::string> m_kCompiledTexts;
};

using NiRecordingProgramCachePtr = NiPointer<NiRecordingProgramCache>;
