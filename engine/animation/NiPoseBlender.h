#pragma once
// Mixes the pose buffers of the active sequences slot by slot into one
// output pose buffer. Weights come from the sequences' priorities, blend
// weights and ease spinners: the highest priority level takes its ease
// spinner's share, the next level the rest; per slot only the sequences
// that animate it take part. Weights travel as 25-bit fixed point in the
// sequences' own validity words and are cached per combination of
// sequences (at most 16 per blend); at most 32 sequences are blended.
#include <cstdint>
#include <vector>

#include "engine/animation/NiPoseBuffer.h"
#include "engine/main/object/NiObject.h"

class NiPoseBlender : public NiObject {
  NiDeclareType

      public :
      // One blended sequence, in priority order (highest first).
      struct Input {
    NiPoseBuffer* m_pkPoseBuffer = nullptr;
    std::int32_t m_iPriority = 0;
    // Ease spinner x transition spinner x weight.
    float m_fBlendWeight = 1.0f;
    float m_fEaseSpinner = 1.0f;
    NiObject* m_pkSequence = nullptr;
  };

  explicit NiPoseBlender(NiPoseBinding* binding = nullptr);
  ~NiPoseBlender() override;

  void Init(NiPoseBinding* binding);
  void BuildLODTable();
  // Blends the first n inputs at LOD `lod`. None contributing: false. One:
  // its own pose buffer and sequence. More: the blender's buffer and no
  // sequence.
  bool Blend(const Input* inputs, std::uint32_t count, std::int16_t lod, NiPoseBuffer*& output,
             NiObject*& sequence);
  void Shutdown();

  NiPoseBuffer* GetOutputPoseBuffer() const { return m_spOutput; }

 private:
  struct Info {
    NiPoseBuffer* m_pkBuffer;
    std::uint32_t* m_puiCursor;
    bool m_bContributed;
    std::int32_t m_iPriority;
    float m_fWeight;
    float m_fEase;
    NiObject* m_pkSequence;
  };
  // Weights of one slot; returns the bit of the sequence at which the scan
  // stopped (0 when it did not stop).
  std::uint32_t ComputeWeights(std::uint32_t count, std::uint32_t mask);

  NiPoseBindingPtr m_spBinding;
  NiPoseBufferPtr m_spOutput;
  std::vector<std::int16_t> m_kLODTable;
  std::vector<Info> m_kInfos;
  std::uint32_t m_uiNumCombos = 0;
  std::uint32_t m_auiMasks[16] = {};
  std::uint32_t m_auiRelevant[16] = {};
  std::vector<std::uint32_t> m_kCache;
};

using NiPoseBlenderPtr = NiPointer<NiPoseBlender>;
