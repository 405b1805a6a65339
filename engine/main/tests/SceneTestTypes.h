#pragma once
// Small concrete classes for the scene-graph tests: a property of a chosen
// type code, a controller that counts its updates, an update process that
// records its calls and a collision object, each streamable under its own
// class name while a test registers it.
#include <cstdint>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiProperty.h"
#include "engine/main/scene/NiCollisionObject.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/main/scene/NiUpdateProcess.h"

namespace enginetest {

class TestProperty : public NiProperty {
  NiDeclareType

      public : explicit TestProperty(std::int32_t type = NiProperty::ALPHA, std::uint16_t flags = 0)
      : m_iType(type), m_usFlags(flags) {}
  std::int32_t Type() const override { return m_iType; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* Create(const char**, std::uint32_t) { return new TestProperty; }

  std::int32_t m_iType;
  std::uint16_t m_usFlags;
};

class TestController : public NiTimeController {
  NiDeclareType

      public :
      // A key range of 0 to 100 (without one every computed time is the same
      // and every update is skipped).
      TestController() {
    SetBeginKeyTime(0.0f);
    SetEndKeyTime(100.0f);
  }
  void Update(float time) override;
  bool TargetIsRequiredType() const override { return true; }
  bool IsTransformController() const override { return m_bTransform; }
  bool IsStreamable() const override { return m_bStreamable; }
  NiObject* CreateCopy(NiCloneContext& context) override;

  // Exposes the protected computations for the tests.
  using NiTimeController::SetTargetPointer;

  static NiObject* Create(const char**, std::uint32_t) { return new TestController; }

  int m_iUpdates = 0;
  float m_fLastUpdateTime = 0.0f;
  bool m_bTransform = false;
  bool m_bStreamable = true;
};

class TestCollisionObject : public NiCollisionObject {
  NiDeclareType

      public : explicit TestCollisionObject(NiAVObject* sceneObject = nullptr)
      : NiCollisionObject(sceneObject) {}
  void UpdateWorldData() override { ++m_iWorldUpdates; }
  void RecreateWorldData() override {}
  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* Create(const char**, std::uint32_t) { return new TestCollisionObject; }

  int m_iWorldUpdates = 0;
};

class TestUpdateProcess : public NiUpdateProcess {
 public:
  void PreUpdate(NiAVObject*) override { ++m_iPre; }
  void PostUpdate(NiAVObject*) override { ++m_iPost; }
  int m_iPre = 0;
  int m_iPost = 0;
};

// Registers the test classes with the class registry while alive and
// installs a default update process.
class SceneTestClasses {
 public:
  SceneTestClasses();
  ~SceneTestClasses();
  TestUpdateProcess* process = nullptr;
};

}  // namespace enginetest
