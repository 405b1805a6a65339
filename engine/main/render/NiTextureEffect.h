#pragma once
// A dynamic effect that projects a texture onto the geometry below the
// nodes it affects: a projected light, a projected shadow, an environment
// map or a fog map. It keeps the projection from model space to texture
// space and recomputes the world-space projection and clipping plane
// whenever its world transform changes.
#include <cstdint>

#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPlane.h"
#include "engine/math/NiPoint3.h"
#include "engine/system/NiFixedString.h"

class NiTextureEffect : public NiDynamicEffect {
  NiDeclareType

      public : enum TextureType : std::uint32_t {
        PROJECTED_LIGHT = 0,
        PROJECTED_SHADOW = 1,
        ENVIRONMENT_MAP = 2,
        FOG_MAP = 3,
        TEXTURE_TYPE_MAX = 4,
      };
  enum CoordGenType : std::uint32_t {
    WORLD_PARALLEL = 0,
    WORLD_PERSPECTIVE = 1,
    SPHERE_MAP = 2,
    SPECULAR_CUBE_MAP = 3,
    DIFFUSE_CUBE_MAP = 4,
    NUM_COORD_GEN = 5,
  };
  // The filter and clamp modes are those of the texturing property's maps.
  static constexpr std::uint32_t FILTER_MAX_MODES = 7;
  static constexpr std::uint32_t CLAMP_MAX_MODES = 4;
  static constexpr std::uint32_t WRAP_S_WRAP_T = 3;

  NiTextureEffect();
  ~NiTextureEffect() override;

  const NiMatrix3& GetModelProjectionMatrix() const { return m_kModelProjMat; }
  void SetModelProjectionMatrix(const NiMatrix3& matrix) { m_kModelProjMat = matrix; }
  const NiPoint3& GetModelProjectionTranslation() const { return m_kModelProjTrans; }
  void SetModelProjectionTranslation(const NiPoint3& translation) { m_kModelProjTrans = translation; }
  const NiMatrix3& GetWorldProjectionMatrix() const { return m_kWorldProjMat; }
  const NiPoint3& GetWorldProjectionTranslation() const { return m_kWorldProjTrans; }
  NiTexture* GetEffectTexture() const { return m_spTexture; }
  void SetEffectTexture(NiTexture* texture) { m_spTexture = texture; }
  std::uint32_t GetTextureFilter() const { return m_eFilter; }
  void SetTextureFilter(std::uint32_t filter) { m_eFilter = filter; }
  std::uint32_t GetTextureClamp() const { return m_eClamp; }
  void SetTextureClamp(std::uint32_t clamp) { m_eClamp = clamp; }
  TextureType GetTextureType() const { return m_eTextureMode; }
  void SetTextureType(TextureType type) { m_eTextureMode = type; }
  CoordGenType GetTextureCoordGen() const { return m_eCoordMode; }
  void SetTextureCoordGen(CoordGenType mode) { m_eCoordMode = mode; }
  const NiPlane& GetModelClippingPlane() const { return m_kModelPlane; }
  void SetModelClippingPlane(const NiPlane& plane) { m_kModelPlane = plane; }
  const NiPlane& GetWorldClippingPlane() const { return m_kWorldPlane; }
  bool GetClippingPlaneEnable() const { return m_bPlaneEnable; }
  void SetClippingPlaneEnable(bool enable) { m_bPlaneEnable = enable; }
  std::uint16_t GetMaxAnisotropy() const { return m_usMaxAnisotropy; }
  void SetMaxAnisotropy(std::uint16_t value) { m_usMaxAnisotropy = value; }

  // The world projection and clipping plane from the world transform; the
  // revision counter goes up by one.
  void UpdateProjection();
  void UpdateWorldData() override;

  // The effect-type names "ProjectedLight", "ProjectedShadow",
  // "EnvironmentMap" and "FogMap" (made when the main library starts).
  static void StartUp();
  static void ShutDown();
  // The index 0 to 3 of a name (the same handle, or the same text without
  // regard to case); false when none matches.
  static bool TypeFromName(const char* name, std::uint32_t& type);
  // The name of an index; the null handle outside 0 to 3.
  static const NiFixedString& TypeName(std::uint32_t type);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void CopyMembers(NiTextureEffect* copy, NiCloneContext& context);

  NiMatrix3 m_kModelProjMat;
  NiPoint3 m_kModelProjTrans{0.0f, 0.0f, 0.0f};
  NiMatrix3 m_kWorldProjMat;
  NiPoint3 m_kWorldProjTrans{0.0f, 0.0f, 0.0f};
  NiTexturePtr m_spTexture;
  std::uint32_t m_eFilter = 0;
  std::uint32_t m_eClamp = WRAP_S_WRAP_T;
  TextureType m_eTextureMode = PROJECTED_LIGHT;
  CoordGenType m_eCoordMode = WORLD_PARALLEL;
  NiPlane m_kModelPlane;
  NiPlane m_kWorldPlane;
  std::uint16_t m_usMaxAnisotropy = 1;
  bool m_bPlaneEnable = false;
};

using NiTextureEffectPtr = NiPointer<NiTextureEffect>;
