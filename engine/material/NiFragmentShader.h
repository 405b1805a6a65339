#pragma once
// The shader a fragment material makes for one material descriptor: the
// renderer's fragment shader implements the pass operations the material
// uses while it sets the shader up (passes, blending, programs, constant
// maps and samplers), and the shader keeps the descriptor it was made for.
#include <cstdint>

#include "engine/main/shader/NiGPUProgram.h"
#include "engine/main/shader/NiShader.h"
#include "engine/material/NiMaterialDescriptor.h"
#include "engine/material/NiShaderConstantMap.h"

class NiFragmentShader : public NiShader {
  NiDeclareType

      public : explicit NiFragmentShader(const NiMaterialDescriptor& descriptor)
      : m_kDescriptor(descriptor) {}
  ~NiFragmentShader() override = default;

  // The material descriptor the shader was made for.
  const NiMaterialDescriptor& GetMaterialDescriptor() const { return m_kDescriptor; }

  virtual bool IsReadyForPasses() const = 0;
  virtual void SetApplyObjectState(bool apply) = 0;
  // False, or true and the new pass's index.
  virtual bool AppendRenderPass(std::uint32_t& passIndex) = 0;
  virtual bool SetPassBlend(std::uint32_t passIndex, bool alphaBlend, bool keepSource, std::uint32_t source,
                            bool keepDestination, std::uint32_t destination) = 0;
  // Installs a program; `type` reports the program's type back.
  virtual bool SetPassProgram(std::uint32_t passIndex, NiGPUProgram* program, std::uint32_t& type) = 0;
  // The pass's constant map for the program type, made on first use.
  virtual NiShaderConstantMap* GetPassConstantMap(std::uint32_t passIndex, std::uint32_t type) = 0;
  virtual bool BindSampler(std::uint32_t passIndex, std::int32_t& stage, const char* semantic,
                           const char* variable, std::uint32_t extraData) = 0;

 private:
  NiMaterialDescriptor m_kDescriptor;
};

using NiFragmentShaderPtr = NiPointer<NiFragmentShader>;
