#include "engine/main/property/NiZBufferProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiZBufferProperty, NiProperty);

NiPointer<NiZBufferProperty> NiZBufferProperty::ms_spDefault;

namespace {

const char* const kTestNames[] = {
    "TEST_ALWAYS",  "TEST_LESS",     "TEST_EQUAL",        "TEST_LESSEQUAL",
    "TEST_GREATER", "TEST_NOTEQUAL", "TEST_GREATEREQUAL", "TEST_NEVER",
};

constexpr std::uint32_t kVersion20_1_0_2 = 0x14010002;

}  // namespace

NiZBufferProperty::NiZBufferProperty() {
  SetZBufferTest(true);
  SetZBufferWrite(true);
  SetTestFunction(TEST_LESSEQUAL);
}

NiObject* NiZBufferProperty::CreateObject(const char**, std::uint32_t) { return new NiZBufferProperty; }

void NiZBufferProperty::StartUp() { ms_spDefault = new NiZBufferProperty; }

void NiZBufferProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiZBufferProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiZBufferProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  return copy;
}

void NiZBufferProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
  if (stream.GetFileVersion() < kVersion20_1_0_2) {
    std::uint32_t function = 0;
    stream.ReadValue(function);
    if (function >= TEST_MAX_MODES) {
      stream.MarkInvalid();
      return;
    }
    SetTestFunction(static_cast<TestFunction>(function));
  }
  if (GetTestFunction() >= TEST_MAX_MODES) stream.MarkInvalid();
}

void NiZBufferProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
}

bool NiZBufferProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* zbuffer = NiDynamicCast<NiZBufferProperty>(other);
  return zbuffer != nullptr && zbuffer->GetZBufferTest() == GetZBufferTest() &&
         zbuffer->GetZBufferWrite() == GetZBufferWrite() && zbuffer->GetTestFunction() == GetTestFunction();
}

void NiZBufferProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiZBufferProperty"));
  strings->Add(NiDebugBool("m_bZTest", GetZBufferTest()));
  strings->Add(NiDebugBool("m_bZWrite", GetZBufferWrite()));
  // Values 8 to 15 fit the field but have no name.
  const std::uint32_t function = GetTestFunction();
  strings->Add(NiDebugText("Test Function", function < TEST_MAX_MODES ? kTestNames[function] : "UNKNOWN!!!"));
}
