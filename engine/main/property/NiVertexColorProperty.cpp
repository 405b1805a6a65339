#include "engine/main/property/NiVertexColorProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiVertexColorProperty, NiProperty);

NiPointer<NiVertexColorProperty> NiVertexColorProperty::ms_spDefault;

namespace {

const char* const kSourceNames[] = {"SOURCE_IGNORE", "SOURCE_EMISSIVE", "SOURCE_AMB_DIFF"};
const char* const kLightingNames[] = {"LIGHTING_E", "LIGHTING_E_A_D"};

constexpr std::uint32_t kVersion20_1_0_2 = 0x14010002;

}  // namespace

NiVertexColorProperty::NiVertexColorProperty() {
  SetSourceMode(SOURCE_IGNORE);
  SetLightingMode(LIGHTING_E_A_D);
}

NiObject* NiVertexColorProperty::CreateObject(const char**, std::uint32_t) {
  return new NiVertexColorProperty;
}

void NiVertexColorProperty::StartUp() { ms_spDefault = new NiVertexColorProperty; }

void NiVertexColorProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiVertexColorProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiVertexColorProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  return copy;
}

void NiVertexColorProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
  if (stream.GetFileVersion() < kVersion20_1_0_2) {
    std::uint32_t source = 0;
    std::uint32_t lighting = 0;
    stream.ReadValue(source);
    stream.ReadValue(lighting);
    if (source >= SOURCE_NUM_MODES || lighting >= LIGHTING_NUM_MODES) {
      stream.MarkInvalid();
      return;
    }
    SetSourceMode(static_cast<SourceVertexMode>(source));
    SetLightingMode(static_cast<LightingMode>(lighting));
  }
  if (GetSourceMode() >= SOURCE_NUM_MODES) stream.MarkInvalid();
}

void NiVertexColorProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
}

bool NiVertexColorProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* colors = NiDynamicCast<NiVertexColorProperty>(other);
  return colors != nullptr && colors->GetSourceMode() == GetSourceMode() &&
         colors->GetLightingMode() == GetLightingMode();
}

void NiVertexColorProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiVertexColorProperty"));
  strings->Add(NiDebugEnum("Source Mode", GetSourceMode(), kSourceNames, SOURCE_NUM_MODES));
  strings->Add(NiDebugEnum("Lighting Mode", GetLightingMode(), kLightingNames, LIGHTING_NUM_MODES));
}
