#pragma once
// The grouping object of the scene graph. A node owns an array of child
// scene objects (slots keep their index; empty slots are null), carries the
// dynamic effects that apply to its subtree, and runs the recursive forms
// of the update passes: controllers, world transforms, bounds merged from
// the children, the selective and rigid updates, inherited properties and
// effects, name search and culling.
//
// A node never takes itself or one of its ancestors as a child: the graph
// stays a tree.
#include <cstdint>

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/system/NiTPointerList.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiDynamicEffect;

class NiNode : public NiAVObject {
  NiDeclareType

      public : using EffectList = NiTPointerList<NiDynamicEffect>;

  explicit NiNode(std::uint32_t initialCapacity = 0);
  ~NiNode() override;

  // --- Children ----------------------------------------------------------------
  // Moves the child here from its current parent; with `fillFirstHole` it
  // takes the first empty slot, else it is appended. Null, this node and
  // its ancestors are refused.
  virtual void AttachChild(NiAVObject* child, bool fillFirstHole = false);
  // Empties the first slot holding the child and returns it; null when the
  // child is not here.
  virtual NiAVObjectPtr DetachChild(NiAVObject* child);
  virtual NiAVObjectPtr DetachChildAt(std::uint32_t index);
  // Stores the child at `index` (growing the array) and returns the child
  // it replaces.
  virtual NiAVObjectPtr SetAt(std::uint32_t index, NiAVObject* child);
  // False when the capacity is already at least `capacity`.
  virtual bool SetChildCapacity(std::uint32_t capacity);
  // The world bound again, then the parent's.
  virtual void UpdateUpwardPass();

  // Children that are not null.
  std::uint32_t GetChildCount() const { return m_kChildren.GetCount(); }
  // One past the last slot in use.
  std::uint32_t GetArrayCount() const { return m_kChildren.GetSize(); }
  NiAVObject* GetAt(std::uint32_t index) const { return m_kChildren.GetAt(index); }
  // Whether `child` may become a child here (it is not this node or one of
  // its ancestors).
  bool CanAttach(const NiAVObject* child) const;

  // --- Effects -------------------------------------------------------------------
  // Puts the effect at the head of the list (unless it is there) and makes
  // the effect list this node among its affected nodes.
  void AttachEffect(NiDynamicEffect* effect);
  void DetachEffect(NiDynamicEffect* effect);
  void DetachAllEffects();
  const EffectList& GetEffectList() const { return m_kEffectList; }
  // The inherited state without the effects that exclude this node, plus
  // this node's own effects (a copy of it when one is needed).
  NiDynamicEffectStatePtr PushLocalEffects(NiDynamicEffectState* inherited, bool copy);

  const NiSphereBound& GetModelBound() const { return m_kModelBound; }

  // --- Update passes ---------------------------------------------------------------
  void UpdateControllers(float time) override;
  void UpdateModelBound() override;
  NiAVObject* GetObjectByName(const NiFixedString& name) override;
  void CollectObjectsOfType(const NiTypeRecord& kind, ObjectArray& objects) override;
  void SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) override;
  void UpdateDownwardPass(NiUpdateProcess& process) override;
  void UpdateSelectedDownwardPass(NiUpdateProcess& process) override;
  void UpdateRigidDownwardPass(NiUpdateProcess& process) override;
  void UpdatePropertiesDownward(NiPropertySet* state) override;
  void UpdateEffectsDownward(NiDynamicEffectState* state) override;
  void UpdateWorldBound() override;
  void Cull(NiCullingProcess& culler) override;
  void PurgeRendererData(NiRenderer* renderer) override;

  // --- Object operations -------------------------------------------------------------
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void CopyMembers(NiNode* copy, NiCloneContext& context);
  // The effect state of the subtree root down to this node, included.
  NiDynamicEffectStatePtr AccumulateEffects();
  // Runs the controllers of the selective passes (the properties' ones
  // only with the property-controller bit).
  void UpdateSelectedControllers(float time);
  void MergeChildBound(const NiAVObject* child);

  NiTPrimitiveArray<NiAVObject*> m_kChildren{1};
  EffectList m_kEffectList;
  NiSphereBound m_kModelBound;

  friend class NiAVObject;
};

using NiNodePtr = NiPointer<NiNode>;
