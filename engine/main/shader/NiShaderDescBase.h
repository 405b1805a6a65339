#pragma once
// A named and described item that a shader library publishes about itself
// or one of its shaders.
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShaderDescBase : public NiRefObject {
 public:
  NiShaderDescBase() = default;
  ~NiShaderDescBase() override;
  NiShaderDescBase(const NiShaderDescBase&) = delete;
  NiShaderDescBase& operator=(const NiShaderDescBase&) = delete;

  virtual const char* GetName() const { return m_pcName; }
  virtual const char* GetDescription() const { return m_pcDescription; }
  // Copies the text; null or empty leaves the field empty.
  virtual void SetName(const char* name);
  virtual void SetDescription(const char* description);

 protected:
  static void AssignText(char*& field, const char* text);

  char* m_pcName = nullptr;
  char* m_pcDescription = nullptr;
};

using NiShaderDescBasePtr = NiPointer<NiShaderDescBase>;
