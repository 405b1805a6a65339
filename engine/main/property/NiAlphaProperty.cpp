#include "engine/main/property/NiAlphaProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiAlphaProperty, NiProperty);

NiPointer<NiAlphaProperty> NiAlphaProperty::ms_spDefault;

namespace {

const char* const kBlendNames[] = {
    "ALPHA_ONE",       "ALPHA_ZERO",         "ALPHA_SRCCOLOR",    "ALPHA_INVSRCCOLOR",
    "ALPHA_DESTCOLOR", "ALPHA_INVDESTCOLOR", "ALPHA_SRCALPHA",    "ALPHA_INVSRCALPHA",
    "ALPHA_DESTALPHA", "ALPHA_INVDESTALPHA", "ALPHA_SRCALPHASAT",
};
const char* const kTestNames[] = {
    "TEST_ALWAYS",  "TEST_LESS",     "TEST_EQUAL",        "TEST_LESSEQUAL",
    "TEST_GREATER", "TEST_NOTEQUAL", "TEST_GREATEREQUAL", "TEST_NEVER",
};

}  // namespace

NiAlphaProperty::NiAlphaProperty() {
  SetAlphaBlending(false);
  SetSrcBlendMode(ALPHA_SRCALPHA);
  SetDestBlendMode(ALPHA_INVSRCALPHA);
  SetAlphaTesting(false);
  SetTestMode(TEST_ALWAYS);
  SetNoSorter(false);
}

NiObject* NiAlphaProperty::CreateObject(const char**, std::uint32_t) { return new NiAlphaProperty; }

void NiAlphaProperty::StartUp() { ms_spDefault = new NiAlphaProperty; }

void NiAlphaProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiAlphaProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiAlphaProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  copy->m_ucTestRef = m_ucTestRef;
  return copy;
}

void NiAlphaProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
  stream.ReadValue(m_ucTestRef);
  if (GetSrcBlendMode() >= ALPHA_MAX_MODES || GetDestBlendMode() >= ALPHA_MAX_MODES) {
    stream.MarkInvalid();
  }
}

void NiAlphaProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  stream.WriteValue(m_ucTestRef);
}

bool NiAlphaProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* alpha = NiDynamicCast<NiAlphaProperty>(other);
  return alpha != nullptr && alpha->GetAlphaBlending() == GetAlphaBlending() &&
         alpha->GetSrcBlendMode() == GetSrcBlendMode() && alpha->GetDestBlendMode() == GetDestBlendMode() &&
         alpha->GetAlphaTesting() == GetAlphaTesting() && alpha->GetTestMode() == GetTestMode() &&
         alpha->GetNoSorter() == GetNoSorter() && alpha->m_ucTestRef == m_ucTestRef;
}

void NiAlphaProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAlphaProperty"));
  strings->Add(NiDebugBool("m_bAlpha", GetAlphaBlending()));
  strings->Add(NiDebugEnum("m_eSrcBlend", GetSrcBlendMode(), kBlendNames, ALPHA_MAX_MODES));
  strings->Add(NiDebugEnum("m_eDestBlend", GetDestBlendMode(), kBlendNames, ALPHA_MAX_MODES));
  strings->Add(NiDebugBool("m_bAlphaTest", GetAlphaTesting()));
  strings->Add(NiDebugEnum("m_eTestMode", GetTestMode(), kTestNames, TEST_MAX_MODES));
  strings->Add(NiDebugByte("m_ucTestRef", m_ucTestRef));
  strings->Add(NiDebugBool("m_bNoSorter", GetNoSorter()));
}
