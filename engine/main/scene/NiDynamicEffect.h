#pragma once
// The base of the scene objects that change how other objects are drawn:
// lights and texture effects. An effect keeps the nodes it affects (each
// of which lists the effect too) and the nodes excluded from it.
#include <cstdint>

#include "engine/main/scene/NiAVObject.h"
#include "engine/system/NiTPointerList.h"

class NiNode;

class NiDynamicEffect : public NiAVObject {
  NiDeclareType

      public :
      // Effect types: lights 0 to 7 (a light with a shadow generator counts 3
      // more than without), texture effects 8, the base class 255.
      enum EffectType : std::uint8_t {
        AMBIENT_LIGHT = 0,
        POINT_LIGHT = 2,
        DIR_LIGHT = 3,
        SPOT_LIGHT = 4,
        SHADOWPOINT_LIGHT = 5,
        SHADOWDIR_LIGHT = 6,
        SHADOWSPOT_LIGHT = 7,
        TEXTURE_EFFECT = 8,
        MAX_LIGHT_TYPE = 7,
        BASE_EFFECT = 255,
      };

  using NodeList = NiTPointerList<NiNode>;

  NiDynamicEffect();
  ~NiDynamicEffect() override;

  std::uint8_t GetEffectType() const { return m_ucEffectType; }
  std::int32_t GetIndex() const { return m_iIndex; }
  std::uint32_t GetRevisionID() const { return m_uiRevID; }
  void IncRevisionID() { ++m_uiRevID; }
  bool GetSwitch() const { return m_bOn; }
  // Stores the switch; with `passOn` the shadow generator, when there is
  // one, is switched the same way.
  void SetSwitch(bool on, bool passOn = true);
  std::int32_t GetReserved() const { return m_iReserved; }
  void SetReserved(std::int32_t value) { m_iReserved = value; }

  // Puts the node at the head of the affected list (unless it is there) and
  // makes the node list the effect.
  void AttachAffectedNode(NiNode* node);
  void DetachAffectedNode(NiNode* node);
  void DetachAllAffectedNodes();
  // The node is excluded from the effect (the node is not told).
  void AttachUnaffectedNode(NiNode* node);
  void DetachAllUnaffectedNodes();
  bool IsUnaffectedNode(const NiNode* node) const;
  const NodeList& GetAffectedNodeList() const { return m_kAffectedNodeList; }
  const NodeList& GetUnaffectedNodeList() const { return m_kUnaffectedNodeList; }

  // The shadow generator; a light's type code follows it (3 more with a
  // generator than without). The effect keeps a use of it.
  NiObject* GetShadowGenerator() const { return m_spShadowGenerator; }
  void SetShadowGenerator(NiObject* generator);

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  // Drops the excluded nodes that the loaded file does not keep alive
  // (nodes neither top-level nor below a top-level object).
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  // The scene-object part, the reserved word, the revision and the switch,
  // then a copy of the shadow generator made in the same context. The node
  // lists are attached by FixUpCopy.
  void CopyMembers(NiDynamicEffect* copy, NiCloneContext& context);

  bool m_bOn = true;
  std::uint8_t m_ucEffectType = BASE_EFFECT;
  std::int32_t m_iIndex;
  std::int32_t m_iReserved = 0;
  std::uint32_t m_uiRevID = 1;
  NiObjectPtr m_spShadowGenerator;
  NodeList m_kAffectedNodeList;
  NodeList m_kUnaffectedNodeList;

  // An active shadow generator raises its owner's type code by 3.
  friend class NiShadowGenerator;
};

using NiDynamicEffectPtr = NiPointer<NiDynamicEffect>;
