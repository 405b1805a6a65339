#include "engine/math/NiViewFrustum.h"

#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"

char* NiViewFrustum::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 80;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (N=%g,F=%g,L=%g,R=%g,T=%g,B=%g,O=%u)", name, static_cast<double>(m_fNear),
                  static_cast<double>(m_fFar), static_cast<double>(m_fLeft), static_cast<double>(m_fRight),
                  static_cast<double>(m_fTop), static_cast<double>(m_fBottom),
                  static_cast<unsigned>(m_bOrtho));
  }
  return text;
}
