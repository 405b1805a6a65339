#pragma once
// The controller that animates one character (or any scene subtree) from
// sequence data. It holds the data it may play, keeps the active
// controller sequences, and every frame updates them, picks those that make
// the pose (two priority levels at most), blends their pose buffers and
// hands the result to its pose handler, which writes it into the scene.
// Inactive sequences nobody else holds are pooled and reused, so playing
// clips allocates nothing once the pool and the pads are warm.
//
// A manager read from a file is set up for its target (with its stored
// pose binding) after linking, before its stored data are added.
#include <cstdint>
#include <vector>

#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiMultiTargetPoseHandler.h"
#include "engine/animation/NiPoseBinding.h"
#include "engine/animation/NiPoseBlender.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/main/scene/NiTimeController.h"

class NiSkinningLODController;

class NiControllerManager : public NiTimeController {
  NiDeclareType

      public : static constexpr std::uint16_t kNoPoolLimit = 0xFFFF;

  NiControllerManager() = default;
  NiControllerManager(NiAVObject* target, bool cumulative, NiPoseBinding* binding = nullptr,
                      bool moveAccumTransformToChild = true);
  ~NiControllerManager() override;

  void Init(NiAVObject* target, bool cumulative, NiPoseBinding* binding, bool moveAccumTransformToChild);
  void Shutdown();

  bool AddSequenceData(NiSequenceData* data);
  NiSequenceDataPtr RemoveSequenceData(NiSequenceData* data);
  void RemoveAllSequenceData();
  bool HasSequenceData(const NiSequenceData* data) const;
  std::uint32_t GetSequenceDataCount() const;
  NiSequenceData* GetSequenceDataAt(std::uint32_t index) const {
    return index < m_kSeqData.size() ? m_kSeqData[index].Get() : nullptr;
  }
  NiSequenceData* GetSequenceDataByName(const char* name) const;

  // Frequency -1 takes the data's own; `startFrame` is a local time.
  NiControllerSequence* ActivateSequence(NiSequenceData* data, std::int32_t priority = 0, float weight = 1.0f,
                                         float easeIn = 0.0f, NiControllerSequence* timeSync = nullptr,
                                         float frequency = -1.0f, float startFrame = 0.0f);
  NiControllerSequence* ActivateInternal(NiSequenceData* data, std::int32_t priority, float weight,
                                         float easeIn, NiControllerSequence* timeSync, float frequency,
                                         float startFrame, bool transition, bool holdTransitionFrame);
  // The destination transitions in over `duration` while `source` (which
  // must be active) transitions out, its time running on.
  NiControllerSequence* CrossFade(NiControllerSequence* source, NiSequenceData* data, float duration,
                                  std::int32_t priority = 0, float weight = 1.0f,
                                  NiControllerSequence* timeSync = nullptr, float frequency = -1.0f);
  void DeactivateAll(float easeOut = 0.0f);
  void RemoveSequence(NiControllerSequence* sequence);

  std::uint32_t GetActiveSequenceCount() const { return m_usActiveCount; }
  // The slot (holes are null).
  NiControllerSequence* GetActiveSequenceAt(std::uint32_t slot) const {
    return slot < m_kActive.size() ? m_kActive[slot].Get() : nullptr;
  }
  std::uint32_t GetActiveSlotCount() const { return static_cast<std::uint32_t>(m_kActive.size()); }

  void SetPoolLimit(std::uint16_t limit);
  std::uint16_t GetPoolLimit() const { return m_usPoolLimit; }
  std::uint32_t GetPoolCount() const;
  void ReturnToPool(NiControllerSequence* sequence);
  NiControllerSequencePtr TakeFromPool();

  bool GetCumulative() const { return m_bCumulative; }
  NiAVObjectPalette* GetObjectPalette() const { return m_spObjectPalette; }
  NiPoseBinding* GetPoseBinding() const { return m_spPoseBinding; }
  NiPoseBlender* GetPoseBlender() const { return m_spPoseBlender; }
  NiMultiTargetPoseHandler* GetPoseHandler() const { return m_spPoseHandler; }
  NiSkinningLODController* GetLODController() const { return m_pkLODController; }
  std::uint32_t GetMaxScratchPadSize() const { return m_uiMaxScratchPadSize; }
  float GetPoseHandlerTime() const;
  // The number of sequences that made the last pose.
  std::uint32_t GetLastPoseSequenceCount() const { return m_uiLastPoseCount; }

  // A named node one of whose children is named like it followed by
  // " NonAccum"; searched depth first below `object`.
  static NiAVObject* FindAccumRoot(NiAVObject* object);
  static NiControllerManager* FindControllerManager(NiObjectNET* object);

  void Update(float time) override;
  // The manager keeps the target it was set up for.
  void SetTarget(NiObjectNET*) override {}
  bool TargetIsRequiredType() const override;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  // Sets up a loaded manager for its target and adds its stored data
  // (once; the library runs it for every manager of a loaded file).
  void FinishLoading();
  static void SetUpAfterLoad(NiObjectStream& stream, const NiObjectStream::TopLevelArray& topObjects);

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  // Orders the active list (non-empty entries first, then by activity,
  // priority, ease spinner and blend weight) and counts the sequences that
  // make the pose.
  std::uint32_t SortAndChoose();

  std::vector<NiSequenceDataPtr> m_kSeqData;
  std::vector<NiControllerSequencePtr> m_kActive;
  std::uint16_t m_usActiveCount = 0;
  bool m_bCumulative = false;
  NiAVObjectPalettePtr m_spObjectPalette;
  NiPoseBindingPtr m_spPoseBinding;
  NiPoseBlenderPtr m_spPoseBlender;
  NiMultiTargetPoseHandlerPtr m_spPoseHandler;
  NiSkinningLODController* m_pkLODController = nullptr;
  std::uint16_t m_usMaxEvaluators = 1;
  std::uint16_t m_usMaxUniqueBasisDatas = 0;
  std::uint32_t m_uiMaxScratchPadSize = 4;
  std::uint16_t m_usPoolLimit = kNoPoolLimit;
  std::vector<NiControllerSequencePtr> m_kPool;
  std::uint32_t m_uiSerialCounter = 0;
  std::vector<NiPoseBlender::Input> m_kBlendInputs;
  std::uint32_t m_uiLastPoseCount = 0;
  // Stored data links and the stored binding of a loaded manager, used
  // once after linking.
  std::vector<NiSequenceDataPtr> m_kLoadedData;
  NiPoseBindingPtr m_spLoadedBinding;
  bool m_bLoadPending = false;
};

using NiControllerManagerPtr = NiPointer<NiControllerManager>;
