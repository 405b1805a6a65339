#pragma once
// Blends morph targets into a mesh's vertex data. For each morphed element
// (for example "POSITION") the mesh carries one target stream per morph
// target, "MORPH_" followed by the element's semantic with indexes 0 to
// n - 1, and one weight per target in the "MORPHWEIGHTS" stream. When the
// weights changed (flag 0x04, set by the weights controller) the next
// submission marks work as outstanding and its completion writes the
// weighted sum of the targets into the element; the normals can then be
// recomputed.
//
// The blend runs on the thread that completes the work, over three-float
// (F_FLOAT32_3) elements and targets.
#include <cstdint>
#include <vector>

#include "engine/mesh/NiMeshModifier.h"
#include "engine/system/NiFixedString.h"

class NiMorphMeshModifier : public NiMeshModifier {
  NiDeclareType

      public : enum Flag : std::uint8_t {
        RELATIVE_TARGETS = 0x01,
        UPDATE_NORMALS = 0x02,
        NEEDS_UPDATE = 0x04,
        ALWAYS_UPDATE = 0x08,
        WORK_SUBMITTED = 0x10,
        SKINNED = 0x20,
        SUBMIT_EARLY = 0x40
      };
  static constexpr std::uint32_t kMaxElements = 32;

  explicit NiMorphMeshModifier(std::uint16_t targetCount = 0) : m_usTargetCount(targetCount) {}
  ~NiMorphMeshModifier() override = default;

  std::uint8_t GetFlags() const { return m_ucFlags; }
  void SetFlags(std::uint8_t flags) { m_ucFlags = flags; }
  std::uint16_t GetTargetCount() const { return m_usTargetCount; }

  // Appends a morphed element (normalised when the name is "NORMAL"); its
  // position, or -1 when 32 elements exist.
  std::int32_t AddMorphedElement(const NiFixedString& semantic, std::uint32_t index);
  std::uint32_t GetElementCount() const { return static_cast<std::uint32_t>(m_kElements.size()); }
  const NiFixedString& GetElementSemantic(std::uint32_t element) const {
    return m_kElements[element].m_kSemantic;
  }
  std::uint32_t GetElementIndex(std::uint32_t element) const { return m_kElements[element].m_uiIndex; }
  bool GetElementNormalize(std::uint32_t element) const { return m_kElements[element].m_bNormalize; }

  // One submit point (SyncUpdate with always-update, SyncPostUpdate when
  // submitting early, else SyncVisible) and one complete point
  // (SyncVisible when submitting early, else SyncRender).
  virtual bool SelectSyncPoints();

  bool Attach(NiMesh* mesh) override;
  bool Detach(NiMesh* mesh) override;
  bool SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args, NiFloodgateBatchMap* table) override;
  void CompleteWork(NiMesh* mesh, const NiModifierSyncArgs& args) override;
  bool GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const override;
  // The weights stream, each element's stream and its target streams.
  bool MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const override;
  void GetUpdateNeeds(bool& needsUpdate, bool& needsTransformUpdate, bool& isRigid) const override {
    needsUpdate = true;
    needsTransformUpdate = false;
    isRigid = true;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  struct Element {
    NiFixedString m_kSemantic;
    std::uint32_t m_uiIndex = 0;
    bool m_bNormalize = false;
  };

  // The weighted sum of the element's targets into its stream; false when
  // a stream is missing, of another format or too short.
  bool BlendElement(NiMesh* mesh, const Element& element, const float* weights) const;

  std::uint8_t m_ucFlags = 0;
  std::vector<Element> m_kElements;
  std::uint16_t m_usTargetCount = 0;
};

using NiMorphMeshModifierPtr = NiPointer<NiMorphMeshModifier>;
