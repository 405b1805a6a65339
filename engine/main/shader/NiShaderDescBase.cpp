#include "engine/main/shader/NiShaderDescBase.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

NiShaderDescBase::~NiShaderDescBase() {
  NiRawFree(m_pcName);
  NiRawFree(m_pcDescription);
}

void NiShaderDescBase::AssignText(char*& field, const char* text) {
  NiRawFree(field);
  field = nullptr;
  if (text == nullptr || text[0] == '\0') return;
  const std::size_t length = std::strlen(text);
  field = static_cast<char*>(NiRawAlloc(length + 1));
  if (field != nullptr) std::memcpy(field, text, length + 1);
}

void NiShaderDescBase::SetName(const char* name) { AssignText(m_pcName, name); }

void NiShaderDescBase::SetDescription(const char* description) { AssignText(m_pcDescription, description); }
