#pragma once
// Animates one component of a texturing map's texture transform: u or v
// translation, rotation, u or v scale. The map is a standard map slot or a
// shader map of the target; a map without a transform gets the default one
// (scale 1, centre 0.5) before the first write.
#include <cstdint>

#include "engine/animation/NiFloatInterpController.h"
#include "engine/main/property/NiTexturingProperty.h"

class NiTextureTransformController : public NiFloatInterpController {
  NiDeclareType

      public : enum TransformMember : std::uint32_t {
        TT_TRANSLATE_U = 0,
        TT_TRANSLATE_V = 1,
        TT_ROTATE = 2,
        TT_SCALE_U = 3,
        TT_SCALE_V = 4
      };

  NiTextureTransformController() = default;
  // Attaches to the target and finds the map among its standard maps, then
  // its shader maps.
  NiTextureTransformController(NiTexturingProperty* target, NiTexturingProperty::Map* map,
                               TransformMember member);
  ~NiTextureTransformController() override;

  bool GetShaderMap() const { return m_bShaderMap; }
  std::uint32_t GetMapIndex() const { return m_uiMapIndex; }
  std::uint32_t GetAffectedMember() const { return m_eMember; }
  // The map the controller writes (null when the target has none there).
  NiTexturingProperty::Map* FindMap();

  void Update(float time) override;
  const char* GetCtlrID() override;
  bool UpdateValue(float time, float value, std::uint16_t index) override;
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
  void GetTargetFloatValue(float& value) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiTexturingProperty::Map* LookUpMap() const;

  bool m_bShaderMap = false;
  std::uint32_t m_uiMapIndex = 0;
  std::uint32_t m_eMember = TT_TRANSLATE_U;
  char* m_pcCtlrID = nullptr;
};
