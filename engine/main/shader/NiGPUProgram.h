#pragma once
// A compiled GPU program (vertex, geometry or pixel program). The
// renderers create the working programs; the program cache keeps them by
// name and asks them for the names of their variables when it prunes the
// resources a program does not use.
#include <cstdint>

#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiGPUProgram : public NiRefObject {
 public:
  enum ProgramType : std::uint32_t {
    PROGRAM_VERTEX = 0,
    PROGRAM_PIXEL = 1,
    PROGRAM_GEOMETRY = 2,
  };

  explicit NiGPUProgram(ProgramType type) : m_eProgramType(type) {}
  ~NiGPUProgram() override = default;
  NiGPUProgram(const NiGPUProgram&) = delete;
  NiGPUProgram& operator=(const NiGPUProgram&) = delete;

  ProgramType GetProgramType() const { return m_eProgramType; }

  // The program's variables (its constants), by index.
  virtual std::uint32_t GetVariableCount() const = 0;
  virtual const char* GetVariableName(std::uint32_t index) const = 0;

 private:
  ProgramType m_eProgramType;
};

using NiGPUProgramPtr = NiPointer<NiGPUProgram>;
