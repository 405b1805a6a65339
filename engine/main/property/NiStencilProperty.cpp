#include "engine/main/property/NiStencilProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiStencilProperty, NiProperty);

NiPointer<NiStencilProperty> NiStencilProperty::ms_spDefault;

namespace {

const char* const kTestNames[] = {
    "TEST_NEVER",   "TEST_LESS",     "TEST_EQUAL",        "TEST_LESSEQUAL",
    "TEST_GREATER", "TEST_NOTEQUAL", "TEST_GREATEREQUAL", "TEST_ALWAYS",
};
const char* const kActionNames[] = {
    "ACTION_KEEP", "ACTION_ZERO", "ACTION_REPLACE", "ACTION_INCREMENT", "ACTION_DECREMENT", "ACTION_INVERT",
};
const char* const kDrawNames[] = {"DRAW_CCW_OR_BOTH", "DRAW_CCW", "DRAW_CW", "DRAW_BOTH"};

constexpr std::uint32_t kVersion20_1_0_2 = 0x14010002;

}  // namespace

NiStencilProperty::NiStencilProperty() {
  SetStencilOn(false);
  SetStencilFunction(TEST_GREATER);
  SetStencilFailAction(ACTION_KEEP);
  SetStencilPassZFailAction(ACTION_KEEP);
  SetStencilPassAction(ACTION_INCREMENT);
  SetDrawMode(DRAW_CCW_OR_BOTH);
}

NiObject* NiStencilProperty::CreateObject(const char**, std::uint32_t) { return new NiStencilProperty; }

void NiStencilProperty::StartUp() { ms_spDefault = new NiStencilProperty; }

void NiStencilProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiStencilProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiStencilProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  copy->m_uiRef = m_uiRef;
  copy->m_uiMask = m_uiMask;
  return copy;
}

bool NiStencilProperty::FieldsInRange() const {
  return GetStencilFunction() < TEST_MAX && GetStencilFailAction() < ACTION_MAX &&
         GetStencilPassZFailAction() < ACTION_MAX && GetStencilPassAction() < ACTION_MAX;
}

void NiStencilProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  if (stream.GetFileVersion() >= kVersion20_1_0_2) {
    stream.ReadValue(m_usFlags);
    stream.ReadValue(m_uiRef);
    stream.ReadValue(m_uiMask);
    if (!FieldsInRange()) stream.MarkInvalid();
    return;
  }
  std::uint8_t on = 0;
  std::uint32_t function = 0, fail = 0, zfail = 0, pass = 0, draw = 0;
  stream.ReadValue(on);
  stream.ReadValue(function);
  stream.ReadValue(m_uiRef);
  stream.ReadValue(m_uiMask);
  stream.ReadValue(fail);
  stream.ReadValue(zfail);
  stream.ReadValue(pass);
  stream.ReadValue(draw);
  if (function >= TEST_MAX || fail >= ACTION_MAX || zfail >= ACTION_MAX || pass >= ACTION_MAX ||
      draw >= DRAW_MAX) {
    stream.MarkInvalid();
    return;
  }
  SetStencilOn(on != 0);
  SetStencilFunction(static_cast<TestFunc>(function));
  SetStencilFailAction(static_cast<Action>(fail));
  SetStencilPassZFailAction(static_cast<Action>(zfail));
  SetStencilPassAction(static_cast<Action>(pass));
  SetDrawMode(static_cast<DrawMode>(draw));
}

void NiStencilProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  stream.WriteValue(m_uiRef);
  stream.WriteValue(m_uiMask);
}

bool NiStencilProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* stencil = NiDynamicCast<NiStencilProperty>(other);
  return stencil != nullptr && stencil->m_usFlags == m_usFlags && stencil->m_uiRef == m_uiRef &&
         stencil->m_uiMask == m_uiMask;
}

void NiStencilProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiStencilProperty"));
  strings->Add(NiDebugBool("Enabled", GetStencilOn()));
  strings->Add(NiDebugUInt("m_uiRef", m_uiRef));
  strings->Add(NiDebugUInt("m_uiMask", m_uiMask));
  strings->Add(NiDebugEnum("Test Funtion", GetStencilFunction(), kTestNames, TEST_MAX));
  strings->Add(NiDebugEnum("Test Fail Action", GetStencilFailAction(), kActionNames, ACTION_MAX));
  strings->Add(NiDebugEnum("Depth Fail Action", GetStencilPassZFailAction(), kActionNames, ACTION_MAX));
  strings->Add(NiDebugEnum("Test Pass Action", GetStencilPassAction(), kActionNames, ACTION_MAX));
  strings->Add(NiDebugEnum("Draw Mode", GetDrawMode(), kDrawNames, DRAW_MAX));
}
