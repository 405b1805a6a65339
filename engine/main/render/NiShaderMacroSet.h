#pragma once
// A set of shader macros: macro name to value, both interned texts. The
// renderer keeps one global set and one per shader file type; the sets are
// merged when a program is compiled.
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiTPointerMap.h"

class NiShaderMacroSet : public NiMemObject {
 public:
  NiShaderMacroSet() = default;
  ~NiShaderMacroSet();
  NiShaderMacroSet(const NiShaderMacroSet&) = delete;
  NiShaderMacroSet& operator=(const NiShaderMacroSet&) = delete;

  // Defines the macro, replacing an earlier value; false for a null name or
  // when no entry could be had.
  bool Set(const char* name, const char* value);
  // The value of the macro; false when it is not defined.
  bool Get(const char* name, NiFixedString& value) const;
  bool Has(const char* name) const;
  bool Remove(const char* name);
  void RemoveAll();
  std::uint32_t GetCount() const { return m_kMacros.GetCount(); }

  // Calls visit(name, value) for every macro.
  template <typename Visit>
  void ForEach(Visit visit) const {
    m_kMacros.ForEach([&](const char* name, const char* value) { visit(name, value); });
  }

 private:
  // Keys and values are interned handles; the set holds one use of each.
  NiTPointerMap<const char*, const char*> m_kMacros{37};
};
