#pragma once
// One piece of shader code of a fragment node, with the language, the
// platforms and the targets it is written for ("hlsl/Cg",
// "D3D10/DX9/Xenon/PS3", "vs_1_1/ps_2_0/vs_4_0/ps_4_0").
#include "engine/system/NiCowString.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiFragmentCodeBlock : public NiRefObject {
 public:
  NiFragmentCodeBlock() : m_kCode(NiCowString::WithCapacity(256)) {}
  ~NiFragmentCodeBlock() override = default;
  NiFragmentCodeBlock(const NiFragmentCodeBlock&) = delete;
  NiFragmentCodeBlock& operator=(const NiFragmentCodeBlock&) = delete;

  const NiFixedString& GetLanguage() const { return m_kLanguage; }
  void SetLanguage(const NiFixedString& language) { m_kLanguage = language; }
  const NiFixedString& GetPlatforms() const { return m_kPlatforms; }
  void SetPlatforms(const NiFixedString& platforms) { m_kPlatforms = platforms; }
  const NiFixedString& GetTargets() const { return m_kTargets; }
  void SetTargets(const NiFixedString& targets) { m_kTargets = targets; }
  const NiCowString& GetCode() const { return m_kCode; }
  void SetCode(const char* code) { m_kCode = code; }
  const NiCowString& GetText() const { return m_kCode; }
  void SetText(const char* text) { m_kCode = text; }

  // Whether the field is the same interned text as `text`, or holds the
  // non-empty `text` anywhere, ignoring case.
  static bool FieldContains(const NiFixedString& field, const char* text);

 private:
  NiFixedString m_kLanguage;
  NiFixedString m_kPlatforms;
  NiFixedString m_kTargets;
  NiCowString m_kCode;
};

using NiFragmentCodeBlockPtr = NiPointer<NiFragmentCodeBlock>;
