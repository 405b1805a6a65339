#pragma once
// Flips the texture of one texturing map through a list of textures: the
// float value, plus 0.01 and truncated, is the index of the texture shown
// (the last texture for an index beyond the list). The affected map is a
// standard map slot below 1024 and shader map (index - 1024) from 1024 on.
#include <cstdint>
#include <vector>

#include "engine/animation/NiFloatInterpController.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/texture/NiTexture.h"

class NiFlipController : public NiFloatInterpController {
  NiDeclareType

      public : static constexpr std::uint32_t kShaderMapBase = 1024;

  NiFlipController() = default;
  ~NiFlipController() override;

  // Stores the texture at the index, growing the list to index + 1 when
  // needed.
  void AttachTexture(NiTexture* texture, std::uint32_t index);
  std::uint32_t GetTextureArraySize() const { return static_cast<std::uint32_t>(m_kTextures.size()); }
  NiTexture* GetTextureAt(std::uint32_t index) const {
    return index < m_kTextures.size() ? m_kTextures[index].Get() : nullptr;
  }
  std::uint32_t GetCurrentIndex() const { return m_uiIndex; }
  std::uint32_t GetAffectedMap() const { return m_uiAffectedMap; }
  void SetAffectedMapIndex(std::uint32_t index);
  // Finds the map among the target's standard maps, then its shader maps;
  // false when the target or the map is missing or the map is not found.
  bool SetAffectedMap(const NiTexturingProperty::Map* map);
  // The texture index for a value within `count` textures (count >= 1).
  static std::uint32_t IndexForValue(float value, std::uint32_t count);

  void Update(float time) override;
  const char* GetCtlrID() override;
  bool UpdateValue(float time, float value, std::uint16_t index) override;
  // Takes the sequence's scaled time, then the evaluator's posed value of
  // channel 0 or, failing that, its value at `time` through the scratch-pad
  // entry, and applies a float found either way as the float form does.
  // True in every case.
  bool UpdateValue(float time, NiControllerSequence* sequence, NiEvaluator* evaluator,
                   NiEvaluatorSPData* scratchPadEntry, std::uint16_t index) override;
  using NiFloatInterpController::UpdateValue;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
  void GetTargetFloatValue(float& value) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint32_t m_uiAffectedMap = 0;
  std::vector<NiTexturePtr> m_kTextures;
  std::uint32_t m_uiIndex = 0;
  char* m_pcCtlrID = nullptr;
};
