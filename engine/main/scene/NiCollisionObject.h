#pragma once
// The abstract base of the collision information a scene object can carry.
// The scene object holds its collision object; the collision object points
// back at the scene object (not counted), and the setter keeps both
// directions in step. The derived collision classes supply the world-data
// update and the second collision operation.
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiAVObject;

class NiCollisionObject : public NiObject {
  NiDeclareType

      public : explicit NiCollisionObject(NiAVObject* sceneObject = nullptr);
  ~NiCollisionObject() override = 0;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  // Keeps the scene object read from the file only when that object holds
  // this collision object (it alone clears the link when it goes away).
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Both with a scene object or both without (the objects are not compared).
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  // The collision object's own debug lines; derived classes add theirs.
  virtual void AddOwnDebugStrings(NiDebugStringList* strings) const;

  // Stores the scene object and makes it refer back to this collision
  // object. Derived classes answer whether the object suits them (here
  // always true).
  virtual bool SetSceneObject(NiAVObject* sceneObject);
  virtual void UpdateWorldData() = 0;
  virtual void RecreateWorldData() = 0;
  virtual void Initialize(void*) {}
  virtual void Convert(std::uint32_t, void*) {}

  NiAVObject* GetSceneObject() const { return m_pkSceneObject; }
  // Forgets the scene object without touching it (the scene object is
  // going away).
  void ClearSceneObject() { m_pkSceneObject = nullptr; }

 protected:
  NiAVObject* m_pkSceneObject = nullptr;
};

using NiCollisionObjectPtr = NiPointer<NiCollisionObject>;
