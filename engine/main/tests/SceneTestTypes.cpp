#include "SceneTestTypes.h"

namespace enginetest {

NiImplementType(TestProperty, NiProperty);
NiImplementType(TestController, NiTimeController);
NiImplementType(TestCollisionObject, NiCollisionObject);

NiObject* TestProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new TestProperty(m_iType, m_usFlags);
  CopyMembers(copy, context);
  return copy;
}

void TestProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_iType);
  stream.ReadValue(m_usFlags);
}

void TestProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_iType);
  stream.WriteValue(m_usFlags);
}

bool TestProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* property = NiDynamicCast<TestProperty>(other);
  return property != nullptr && property->m_iType == m_iType && property->m_usFlags == m_usFlags;
}

void TestController::Update(float time) {
  if (ShouldSkipUpdate(time)) return;
  ++m_iUpdates;
  m_fLastUpdateTime = time;
}

NiObject* TestController::CreateCopy(NiCloneContext& context) {
  auto* copy = new TestController;
  CopyMembers(copy, context);
  copy->m_bTransform = m_bTransform;
  copy->m_bStreamable = m_bStreamable;
  return copy;
}

NiObject* TestCollisionObject::CreateCopy(NiCloneContext& context) {
  auto* copy = new TestCollisionObject;
  RegisterCopy(context, copy);
  return copy;
}

SceneTestClasses::SceneTestClasses() {
  NiObjectStream::RegisterLoader("TestProperty", &TestProperty::Create);
  NiObjectStream::RegisterLoader("TestController", &TestController::Create);
  NiObjectStream::RegisterLoader("TestCollisionObject", &TestCollisionObject::Create);
  process = new TestUpdateProcess;
  NiUpdateProcess::SetDefault(process);
}

SceneTestClasses::~SceneTestClasses() {
  NiUpdateProcess::SetDefault(nullptr);
  NiObjectStream::UnregisterLoader("TestProperty");
  NiObjectStream::UnregisterLoader("TestController");
  NiObjectStream::UnregisterLoader("TestCollisionObject");
}

}  // namespace enginetest
