#pragma once
// An interpolator whose value comes from key channels (a transform
// interpolator has three: translation, rotation, scale; the others one).
// The key-channel operations belong to each concrete interpolator.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiInterpolator.h"

class NiKeyBasedInterpolator : public NiInterpolator {
  NiDeclareType

      public : virtual std::uint16_t
               GetKeyChannelCount() const = 0;
  virtual std::uint32_t GetKeyCount(std::uint16_t channel) const = 0;
  virtual NiKeyType GetKeyType(std::uint16_t channel) const = 0;
  virtual NiKeyContent GetKeyContent(std::uint16_t channel) const = 0;
  virtual NiKey* GetKeyArray(std::uint16_t channel) const = 0;
  virtual std::uint8_t GetKeyStride(std::uint16_t channel) const = 0;
  virtual bool GetChannelPosed(std::uint16_t channel) const = 0;

  // Key `index` of a channel (no range check).
  NiKey* GetKey(std::uint32_t index, std::uint16_t channel) const {
    return NiKeyAt(GetKeyArray(channel), index, GetKeyStride(channel));
  }
  // The first and last key times over every channel with keys; (0, 0)
  // without any.
  void GetActiveTimeRange(float& begin, float& end) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  // True when the kind's constant test says the keys never change (false
  // for no keys or an unregistered kind).
  static bool KeysAreConstant(NiKeyContent content, NiKeyType type, const NiKey* keys, std::uint32_t count);
  // Widens [begin, end] by the first and last key times of a curve; Euler
  // rotation keys contribute the times of each axis curve that has keys.
  static void WidenRange(const NiKey* keys, NiKeyType type, std::uint32_t count, std::uint8_t size,
                         float& begin, float& end);

 protected:
  NiKeyBasedInterpolator() = default;
};
