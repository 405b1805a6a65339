#include "engine/math/NiPlane.h"

#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

void NiPlane::LoadBinary(NiValueStream& stream) {
  m_kNormal.LoadBinary(stream);
  stream.ReadValue(m_fConstant);
}

void NiPlane::SaveBinary(NiValueStream& stream) const {
  m_kNormal.SaveBinary(stream);
  stream.WriteValue(m_fConstant);
}

char* NiPlane::ToText(const char* label) const {
  const std::size_t size = (label != nullptr ? std::strlen(label) : 0) + 56;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "(%g,%g,%g), %g", static_cast<double>(m_kNormal.x),
                  static_cast<double>(m_kNormal.y), static_cast<double>(m_kNormal.z),
                  static_cast<double>(m_fConstant));
  }
  return text;
}

char* NiPlane::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 80;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (%g,%g,%g), %g", name, static_cast<double>(m_kNormal.x),
                  static_cast<double>(m_kNormal.y), static_cast<double>(m_kNormal.z),
                  static_cast<double>(m_fConstant));
  }
  return text;
}
