#pragma once
// The slot table of a controller manager: every animated property
// (identity record) of its character gets a fixed slot in every pose
// buffer, so that sequences write the same property into the same slot and
// the blender can mix them slot by slot. Slots are grouped by channel kind
// (colour, bool, float, point3, rotation, referenced); the binding grows
// with every sequence data it is given and never shrinks.
//
// A pose slot handle holds the channel kind in its low 16 bits (0x7FFF:
// none) and the slot index within the kind in its high 16 bits.
//
// A stored binding is verified: its slot count must be the sum of the six
// kind counts, its hash size 31 or 127, and every index inside its table.
#include <cstdint>

#include "engine/animation/NiEvaluatorIDTag.h"
#include "engine/main/object/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiAVObject;
class NiAVObjectPalette;
class NiSequenceData;
class NiSkinningLODController;

class NiPoseBinding : public NiObject {
  NiDeclareType

      public : static constexpr std::uint16_t INVALIDKIND = 0x7FFF;
  static constexpr std::uint16_t INVALIDINDEX = 0xFFFF;
  static constexpr std::uint32_t INVALIDHANDLE = INVALIDKIND;

  static std::uint32_t MakeHandle(std::uint16_t kind, std::uint16_t index) {
    return std::uint32_t{kind} | (std::uint32_t{index} << 16);
  }
  static std::uint16_t HandleKind(std::uint32_t handle) {
    return static_cast<std::uint16_t>(handle & 0xFFFF);
  }
  static std::uint16_t HandleIndex(std::uint32_t handle) { return static_cast<std::uint16_t>(handle >> 16); }
  // 0..5 for the kinds 1, 2, 4, 8, 16, 32; 6 for any other.
  static std::uint32_t KindPosition(std::uint16_t kind);

  class BindInfo {
   public:
    NiFixedString m_kAVObjectName;
    NiFixedString m_kPropertyType;
    NiFixedString m_kCtlrType;
    NiFixedString m_kCtlrID;
    NiFixedString m_kEvaluatorID;
    std::int16_t m_sLOD = 0;
    std::uint16_t m_usNextIndex = INVALIDINDEX;
    std::uint32_t m_uiHandle = INVALIDHANDLE;
    std::int16_t m_sTransIndex = -1;
    std::int16_t m_sScaleIndex = -1;

    std::uint32_t GetHandle(std::uint16_t kind) const;
    bool MatchesIDTag(const IDTag& tag) const;
    bool operator==(const BindInfo& other) const;
  };

  NiPoseBinding() = default;
  // A binding for a character: the LOD count from its skinning LOD
  // controller (when it has one, else 1) and, with an accumulation root,
  // the root's six slots.
  NiPoseBinding(NiSkinningLODController* lodController, NiAVObjectPalette* palette, NiAVObject* accumRoot);
  ~NiPoseBinding() override;

  const BindInfo* FindBindInfo(const IDTag& tag) const;
  const BindInfo* FindBindInfo(const char* avObjectName, const char* propertyType, const char* ctlrType,
                               const char* ctlrID, const char* evaluatorID) const;
  void AddSequenceBindings(const NiSequenceData* data, NiSkinningLODController* lodController,
                           NiAVObjectPalette* palette);
  void ResizeBindings(std::uint16_t colors, std::uint16_t bools, std::uint16_t floats, std::uint16_t point3s,
                      std::uint16_t rots, std::uint16_t referenced, std::uint16_t records);
  void ResizeHashTable(std::uint16_t size);

  std::uint16_t GetNumTotalBindings() const { return m_usNumTotalBindings; }
  std::uint16_t GetNumBindInfos() const { return m_usNumBindInfos; }
  const BindInfo* GetBindInfos() const { return m_pkBindInfoList; }
  const BindInfo* GetBindInfoForSlot(std::uint16_t slot) const {
    return slot < m_usNumTotalBindings ? &m_pkBindInfoList[m_pusBindInfoIndexList[slot]] : nullptr;
  }
  std::uint16_t GetKindCount(std::uint32_t position) const { return m_ausCount[position]; }
  std::uint16_t GetKindStart(std::uint32_t position) const { return m_ausStart[position]; }
  std::uint16_t GetHashTableSize() const { return m_usHashTableSize; }
  std::uint16_t GetNumAccumSlots() const { return m_usNumAccumSlots; }
  const NiFixedString& GetAccumRootName() const { return m_kAccumRootName; }
  std::uint16_t GetNumLODs() const { return m_usNumLODs; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  void AddAccumRootBindings(NiSkinningLODController* lodController, NiAVObjectPalette* palette,
                            NiAVObject* accumRoot);
  std::uint16_t BucketOf(std::uint16_t hash31, std::uint16_t hash127) const {
    return m_usHashTableSize == 31 ? hash31 : static_cast<std::uint16_t>(hash127 % m_usHashTableSize);
  }
  std::int16_t LODFor(const IDTag& tag, bool transform, NiSkinningLODController* lodController,
                      NiAVObjectPalette* palette) const;
  std::uint16_t NewRecord(const IDTag& tag, std::int16_t lod, std::uint16_t index);
  // Slot `index` of a kind's range points at `record`; the record's handle
  // or extra indexes are set by the controller-type rule.
  void BindSlot(std::uint16_t record, std::uint16_t kind, std::uint16_t index, bool transformRule);
  void Free();

  NiFixedString m_kAccumRootName;
  std::uint16_t m_usNumAccumSlots = 0;
  std::uint16_t m_usNumTotalBindings = 0;
  std::uint16_t* m_pusBindInfoIndexList = nullptr;
  BindInfo* m_pkBindInfoList = nullptr;
  std::uint16_t m_usNumBindInfos = 0;
  std::uint16_t m_usHashTableSize = 0;
  std::uint16_t* m_pusHashTable = nullptr;
  std::uint16_t m_ausCount[6] = {};
  std::uint16_t m_ausStart[6] = {};
  std::uint16_t m_usNumLODs = 1;
};

using NiPoseBindingPtr = NiPointer<NiPoseBinding>;
