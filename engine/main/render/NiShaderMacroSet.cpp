#include "engine/main/render/NiShaderMacroSet.h"

NiShaderMacroSet::~NiShaderMacroSet() { RemoveAll(); }

bool NiShaderMacroSet::Set(const char* name, const char* value) {
  if (name == nullptr) return false;
  const char* key = NiFixedString::Intern(name);
  if (key == nullptr) return false;
  const char* text = NiFixedString::Intern(value);
  const char* old = nullptr;
  if (m_kMacros.GetAt(key, old)) {
    // The key's use is already held by the entry.
    NiFixedString::Release(key);
    m_kMacros.SetAt(key, text);
    NiFixedString::Release(old);
    return true;
  }
  if (!m_kMacros.SetAt(key, text)) {
    NiFixedString::Release(key);
    NiFixedString::Release(text);
    return false;
  }
  return true;
}

bool NiShaderMacroSet::Get(const char* name, NiFixedString& value) const {
  if (name == nullptr) return false;
  NiFixedString key(name);
  const char* text = nullptr;
  if (!m_kMacros.GetAt(key.GetText(), text)) return false;
  value = NiFixedString(text);
  return true;
}

bool NiShaderMacroSet::Has(const char* name) const {
  if (name == nullptr) return false;
  NiFixedString key(name);
  const char* text = nullptr;
  return m_kMacros.GetAt(key.GetText(), text);
}

bool NiShaderMacroSet::Remove(const char* name) {
  if (name == nullptr) return false;
  NiFixedString key(name);
  const char* text = nullptr;
  if (!m_kMacros.GetAt(key.GetText(), text)) return false;
  m_kMacros.RemoveAt(key.GetText());
  NiFixedString::Release(key.GetText());
  NiFixedString::Release(text);
  return true;
}

void NiShaderMacroSet::RemoveAll() {
  m_kMacros.ForEach([](const char* key, const char* text) {
    NiFixedString::Release(key);
    NiFixedString::Release(text);
  });
  m_kMacros.RemoveAll();
}
