#pragma once
// The base of everything placed in the scene graph: nodes, geometry,
// cameras, lights and the 3D layer's own scene classes. It carries the
// local and world transforms, the world bounding sphere, the parent link,
// the render-state properties and an optional collision object, and it
// defines the update passes that run every frame: controllers, world
// transforms, bounds, inherited property and effect states, and culling.
#include <cstdint>

#include "engine/main/object/NiObjectNET.h"
#include "engine/main/property/NiProperty.h"
#include "engine/main/property/NiPropertySet.h"
#include "engine/main/scene/NiCollisionObject.h"
#include "engine/math/NiPlacement.h"
#include "engine/math/NiSphereBound.h"
#include "engine/system/NiTPointerList.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiCullingProcess;
class NiDynamicEffectState;
class NiNode;
class NiRenderer;
class NiUpdateProcess;

class NiAVObject : public NiObjectNET {
  NiDeclareType

      public :
      // Flag bits.
      static constexpr std::uint16_t APP_CULLED_MASK = 0x0001;
  static constexpr std::uint16_t SELECTIVE_UPDATE_MASK = 0x0002;
  static constexpr std::uint16_t SELECTIVE_XFORMS_MASK = 0x0004;
  static constexpr std::uint16_t SELECTIVE_PROP_CONTROLLER_MASK = 0x0008;
  static constexpr std::uint16_t SELECTIVE_RIGID_MASK = 0x0010;
  static constexpr std::uint16_t NOT_SORTED_MASK = 0x0040;
  static constexpr std::uint16_t ALWAYS_ANIMATED_MASK = 0x0080;
  static constexpr std::uint16_t IS_NODE_MASK = 0x0100;

  using PropertyList = NiTPointerList<NiProperty>;
  using ObjectArray = NiTPrimitiveArray<NiAVObject*>;

  NiAVObject();
  ~NiAVObject() override;

  // --- Update passes -----------------------------------------------------------
  virtual void UpdateControllers(float time);
  virtual void UpdateModelBound() {}
  // The first object of the subtree named `name` (depth first), or null.
  virtual NiAVObject* GetObjectByName(const NiFixedString& name);
  // Appends every object of the subtree whose exact class is `kind`.
  virtual void CollectObjectsOfType(const NiTypeRecord& kind, ObjectArray& objects);
  virtual void SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid);
  virtual void OnSelectiveUpdateFlags(bool, bool) {}
  virtual void UpdateDownwardPass(NiUpdateProcess& process);
  virtual void OnUpdateDownward() {}
  virtual void UpdateSelectedDownwardPass(NiUpdateProcess& process);
  virtual void OnUpdateSelected() {}
  virtual void UpdateRigidDownwardPass(NiUpdateProcess& process);
  virtual void UpdatePropertiesDownward(NiPropertySet* state) {}
  virtual void UpdateEffectsDownward(NiDynamicEffectState* state) {}
  // World transform from the parent's and the local one, then the
  // collision object's world data.
  virtual void UpdateWorldData();
  virtual void UpdateWorldBound() {}
  // Called by the culling process for an object that passed its planes:
  // nodes hand on their children, drawables add themselves to the visible
  // array.
  virtual void Cull(NiCullingProcess& culler) {}
  // Drops the renderer data kept for this object's material property.
  virtual void PurgeRendererData(NiRenderer* renderer);

  // Updates the subtree at `time` through the default update context and
  // passes the bound up to the root; nothing without a default context.
  void Update(float time, bool updateControllers = true);
  void UpdateWith(NiUpdateProcess& process);
  // The selective update (flags from SetSelectiveUpdateFlags).
  void UpdateSelected(float time);
  // Rebuilds the inherited property state from the root and passes it down.
  void RefreshProperties();
  // The same for the dynamic effects.
  void RefreshEffects();

  // --- Transforms and bound ------------------------------------------------------
  const NiPoint3& GetTranslate() const { return m_kLocal.m_Translate; }
  const NiMatrix3& GetRotate() const { return m_kLocal.m_Rotate; }
  float GetScale() const { return m_kLocal.m_fScale; }
  void SetTranslate(const NiPoint3& translate) { m_kLocal.m_Translate = translate; }
  void SetRotate(const NiMatrix3& rotate) { m_kLocal.m_Rotate = rotate; }
  void SetScale(float scale) { m_kLocal.m_fScale = scale; }
  const NiPlacement& GetLocalTransform() const { return m_kLocal; }
  void SetLocalTransform(const NiPlacement& transform) { m_kLocal = transform; }
  const NiPlacement& GetWorldTransform() const { return m_kWorld; }
  const NiPoint3& GetWorldTranslate() const { return m_kWorld.m_Translate; }
  const NiMatrix3& GetWorldRotate() const { return m_kWorld.m_Rotate; }
  float GetWorldScale() const { return m_kWorld.m_fScale; }
  void SetWorldTransform(const NiPlacement& transform) { m_kWorld = transform; }
  const NiSphereBound& GetWorldBound() const { return m_kWorldBound; }
  void SetWorldBound(const NiSphereBound& bound) { m_kWorldBound = bound; }

  // --- Flags and parent ------------------------------------------------------------
  std::uint16_t GetFlags() const { return m_uFlags; }
  void SetFlags(std::uint16_t flags) { m_uFlags = flags; }
  bool GetAppCulled() const { return (m_uFlags & APP_CULLED_MASK) != 0; }
  void SetAppCulled(bool culled) { SetBit(culled, APP_CULLED_MASK); }
  bool GetSelectiveUpdate() const { return (m_uFlags & SELECTIVE_UPDATE_MASK) != 0; }
  bool GetSelectiveUpdateTransforms() const { return (m_uFlags & SELECTIVE_XFORMS_MASK) != 0; }
  bool GetSelectiveUpdatePropertyControllers() const {
    return (m_uFlags & SELECTIVE_PROP_CONTROLLER_MASK) != 0;
  }
  bool GetSelectiveUpdateRigid() const { return (m_uFlags & SELECTIVE_RIGID_MASK) != 0; }
  bool GetAlwaysAnimated() const { return (m_uFlags & ALWAYS_ANIMATED_MASK) != 0; }
  void SetAlwaysAnimated(bool animated) { SetBit(animated, ALWAYS_ANIMATED_MASK); }
  bool GetNotSorted() const { return (m_uFlags & NOT_SORTED_MASK) != 0; }
  void SetNotSorted(bool notSorted) { SetBit(notSorted, NOT_SORTED_MASK); }

  NiNode* GetParent() const { return m_pkParent; }
  // Whether this object or one of its ancestors is a top-level object of
  // the stream: of the objects a load made, only those stay alive once the
  // stream lets go of them.
  bool IsBelowTopLevelObject(const NiObjectStream& stream) const;
  // Detaches the object from its current parent, then records the new one.
  void SetParent(NiNode* parent);

  // --- Properties and collision ------------------------------------------------------
  // Puts the property at the head of the list.
  void AttachProperty(NiProperty* property);
  // The first property of the type code, or null.
  NiProperty* GetProperty(std::int32_t type) const;
  // Removes the first property of the type code and returns it.
  NiPropertyPtr RemoveProperty(std::int32_t type);
  void DetachAllProperties();
  const PropertyList& GetPropertyList() const { return m_kPropertyList; }
  // The parent's state itself when the object has no properties; else (a
  // copy of) it with the object's properties in their slots.
  NiPropertySet* PushLocalProperties(NiPropertySet* parentState, bool copy);
  bool HasPropertyControllers() const;
  bool HasTransformController() const;

  NiCollisionObject* GetCollisionObject() const { return m_spCollisionObject; }
  // Holds the collision object (releasing the old one) and makes it refer
  // back to this object.
  void SetCollisionObject(NiCollisionObject* collisionObject);

  // --- Object operations ---------------------------------------------------------------
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  // The collision object read for this object refers back to it.
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  void CopyMembers(NiAVObject* copy, NiCloneContext& context);
  // The copy shares this object's properties.
  void CopyMembersSharingProperties(NiAVObject* copy, NiCloneContext& context);
  // The property state of the subtree root down to this object, included.
  NiPointer<NiPropertySet> AccumulateProperties();
  void SetBit(bool on, std::uint16_t mask) {
    m_uFlags = static_cast<std::uint16_t>(on ? (m_uFlags | mask) : (m_uFlags & ~mask));
  }
  // The parent pointer alone (the parent node keeps its own child array).
  void SetParentPointer(NiNode* parent) { m_pkParent = parent; }

  std::uint16_t m_uFlags = SELECTIVE_RIGID_MASK;
  NiNode* m_pkParent = nullptr;
  NiSphereBound m_kWorldBound;
  NiPlacement m_kLocal;
  NiPlacement m_kWorld;
  PropertyList m_kPropertyList;
  NiCollisionObjectPtr m_spCollisionObject;

  friend class NiNode;
};

using NiAVObjectPtr = NiPointer<NiAVObject>;
