#pragma once
// An evaluator whose channels are key arrays; each concrete evaluator
// exposes its key channels through the six operations below.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiEvaluator.h"

class NiKeyBasedEvaluator : public NiEvaluator {
  NiDeclareType

      public : virtual std::uint16_t
               GetKeyChannelCount() const = 0;
  virtual std::uint32_t GetKeyCount(std::uint16_t channel) const = 0;
  virtual NiKeyType GetKeyType(std::uint16_t channel) const = 0;
  virtual NiKeyContent GetKeyContent(std::uint16_t channel) const = 0;
  virtual NiKey* GetKeyArray(std::uint16_t channel) const = 0;
  virtual std::uint8_t GetKeyStride(std::uint16_t channel) const = 0;

  NiKey* GetKey(std::uint32_t index, std::uint16_t channel) const {
    return NiKeyAt(GetKeyArray(channel), index, GetKeyStride(channel));
  }
  // The first and last key times over every channel with keys; (0, 0)
  // without any.
  void GetActiveTimeRange(float& begin, float& end) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiKeyBasedEvaluator() = default;
};
