#pragma once
// Which textures a drawable uses and how (type code 8): eight named slots
// (base, dark, detail, gloss, glow, bump, normal, parallax), decal slots
// from slot 8 on, and a separate list of shader maps addressed by number.
// Each slot holds a map: a texture with its sampling settings and an
// optional texture-coordinate transform. The property owns its maps.
//
// Flags word: multi-texture (bit 0, any slot from 1 up holds a map), apply
// mode (bits 1-3) and the number of decal slots that hold a map (bits 4-11).
#include <cstdint>

#include "engine/main/property/NiProperty.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/math/NiMapTransform.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiTexturingProperty : public NiProperty {
  NiDeclareType

      public : enum ApplyMode : std::uint16_t {
        APPLY_REPLACE,
        APPLY_DECAL,
        APPLY_MODULATE,
        APPLY_MAX_MODES
      };
  enum FilterMode : std::uint16_t {
    FILTER_NEAREST,
    FILTER_BILERP,
    FILTER_TRILERP,
    FILTER_NEAREST_MIPNEAREST,
    FILTER_NEAREST_MIPLERP,
    FILTER_BILERP_MIPNEAREST,
    FILTER_ANISOTROPIC,
    FILTER_MAX_MODES,
  };
  enum ClampMode : std::uint16_t {
    CLAMP_S_CLAMP_T,
    CLAMP_S_WRAP_T,
    WRAP_S_CLAMP_T,
    WRAP_S_WRAP_T,
    CLAMP_MAX_MODES,
  };
  enum MapIndex : std::uint32_t {
    BASE_INDEX,
    DARK_INDEX,
    DETAIL_INDEX,
    GLOSS_INDEX,
    GLOW_INDEX,
    BUMP_INDEX,
    NORMAL_INDEX,
    PARALLAX_INDEX,
    DECAL_BASE,
    SHADER_BASE,  // the name-table entry of the shader maps
    INDEX_MAX,
  };
  enum MapClassID : std::uint32_t {
    MAP_CLASS_BASE,
    MAP_CLASS_BUMP,
    MAP_CLASS_PARALLAX,
    MAP_CLASS_SHADER,
  };

  // A texture map: flags (coordinate set in bits 0-7, filter mode in bits
  // 8-11, clamp mode in bits 12-13), maximum anisotropy, the texture and
  // an owned coordinate transform.
  class Map : public NiMemObject {
   public:
    static constexpr std::uint16_t kDefaultFlags = 0x3100;

    Map() = default;
    Map(NiTexture* texture, std::uint32_t textureIndex, ClampMode clamp = WRAP_S_WRAP_T,
        FilterMode filter = FILTER_BILERP);
    virtual ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // The link id of the texture and the map's fields. Clamp and filter
    // modes outside their enumerations fail the load.
    virtual void LoadBinary(NiObjectStream& stream);
    virtual void SaveBinary(NiObjectStream& stream);
    virtual std::uint32_t GetClassID() const { return MAP_CLASS_BASE; }

    NiTexture* GetTexture() const { return m_spTexture; }
    void SetTexture(NiTexture* texture) { m_spTexture = texture; }
    ClampMode GetClampMode() const { return static_cast<ClampMode>((m_usFlags & CLAMP_MASK) >> CLAMP_POS); }
    void SetClampMode(ClampMode mode) { SetField(mode, CLAMP_MASK, CLAMP_POS); }
    FilterMode GetFilterMode() const {
      return static_cast<FilterMode>((m_usFlags & FILTER_MASK) >> FILTER_POS);
    }
    void SetFilterMode(FilterMode mode) { SetField(mode, FILTER_MASK, FILTER_POS); }
    std::uint32_t GetTextureIndex() const { return m_usFlags & INDEX_MASK; }
    void SetTextureIndex(std::uint32_t index) { SetField(index, INDEX_MASK, 0); }
    std::uint16_t GetFlags() const { return m_usFlags; }
    std::uint16_t GetMaxAnisotropy() const { return m_usMaxAnisotropy; }
    void SetMaxAnisotropy(std::uint16_t value) { m_usMaxAnisotropy = value; }
    NiMapTransform* GetTextureTransform() const { return m_pkTextureTransform; }
    // Takes over the transform (null removes it).
    void SetTextureTransform(NiMapTransform* transform);

    // A new map of the same kind with the same settings, texture and a copy
    // of the transform.
    virtual Map* Clone() const;
    virtual bool IsEqual(const Map& other) const;
    // The debug lines of the map's own settings.
    virtual void AddDebugStrings(NiDebugStringList* strings) const;

   protected:
    void CopyInto(Map& copy) const;
    void SetField(std::uint32_t value, std::uint16_t mask, std::uint16_t shift) {
      m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~mask) |
                                             ((static_cast<std::uint16_t>(value) << shift) & mask));
    }
    enum : std::uint16_t {
      INDEX_MASK = 0x00FF,
      FILTER_MASK = 0x0F00,
      FILTER_POS = 8,
      CLAMP_MASK = 0x3000,
      CLAMP_POS = 12,
    };

    std::uint16_t m_usFlags = kDefaultFlags;
    std::uint16_t m_usMaxAnisotropy = 1;
    NiTexturePtr m_spTexture;
    NiMapTransform* m_pkTextureTransform = nullptr;
  };

  class BumpMap : public Map {
   public:
    BumpMap() = default;
    void LoadBinary(NiObjectStream& stream) override;
    void SaveBinary(NiObjectStream& stream) override;
    std::uint32_t GetClassID() const override { return MAP_CLASS_BUMP; }
    Map* Clone() const override;
    bool IsEqual(const Map& other) const override;
    void AddDebugStrings(NiDebugStringList* strings) const override;

    float m_fLumaScale = 1.0f;
    float m_fLumaOffset = 0.0f;
    float m_fBumpMat00 = 0.5f;
    float m_fBumpMat01 = 0.0f;
    float m_fBumpMat10 = 0.0f;
    float m_fBumpMat11 = 0.5f;
  };

  class ParallaxMap : public Map {
   public:
    ParallaxMap() = default;
    void LoadBinary(NiObjectStream& stream) override;
    void SaveBinary(NiObjectStream& stream) override;
    std::uint32_t GetClassID() const override { return MAP_CLASS_PARALLAX; }
    Map* Clone() const override;
    bool IsEqual(const Map& other) const override;
    void AddDebugStrings(NiDebugStringList* strings) const override;

    float m_fParallaxOffset = 0.5f;
  };

  class ShaderMap : public Map {
   public:
    ShaderMap() = default;
    explicit ShaderMap(std::uint32_t id) : m_uiID(id) {}
    void LoadBinary(NiObjectStream& stream) override;
    void SaveBinary(NiObjectStream& stream) override;
    std::uint32_t GetClassID() const override { return MAP_CLASS_SHADER; }
    Map* Clone() const override;
    bool IsEqual(const Map& other) const override;

    std::uint32_t m_uiID = 0;
  };

  static constexpr std::uint16_t kDefaultFlags = 0x0004;
  static constexpr std::uint32_t kInitialSlots = 9;

  // Nine empty slots, no shader maps, apply mode 2.
  NiTexturingProperty();
  // A base map of a file texture (default preferences, coordinate set 0,
  // wrapping, bilinear filtering).
  explicit NiTexturingProperty(const char* fileName);
  ~NiTexturingProperty() override;

  ApplyMode GetApplyMode() const { return static_cast<ApplyMode>((m_usFlags & APPLY_MASK) >> APPLY_POS); }
  void SetApplyMode(ApplyMode mode);
  bool IsMultiTexture() const { return (m_usFlags & MULTITEXTURE_MASK) != 0; }
  std::uint32_t GetDecalMapCount() const { return (m_usFlags & DECAL_MASK) >> DECAL_POS; }
  std::uint16_t GetFlags() const { return m_usFlags; }

  // Slots 0 to 7 store the pointer (the map that was there is handed back
  // to the caller, not destroyed); slots from 8 are decal slots.
  Map* SetMap(std::uint32_t slot, Map* map);
  Map* GetMap(std::uint32_t slot) const { return m_kMaps.GetAt(slot); }
  std::uint32_t GetMapArraySize() const { return m_kMaps.GetSize(); }
  // Decal n lives in slot 8 + n; the map that was there is destroyed.
  void SetDecalMap(std::uint32_t n, Map* map);
  Map* GetDecalMap(std::uint32_t n) const { return m_kMaps.GetAt(DECAL_BASE + n); }
  // The map that was at n is destroyed.
  void SetShaderMap(std::uint32_t n, ShaderMap* map);
  ShaderMap* GetShaderMap(std::uint32_t n) const;
  std::uint32_t GetShaderMapCount() const;
  bool HasShaderMapArray() const { return m_pkShaderMaps != nullptr; }

  // Slot-0 conveniences: each first puts a default map into an empty slot.
  void SetBaseTexture(NiTexture* texture);
  NiTexture* GetBaseTexture() const;
  void SetBaseClampMode(ClampMode mode);
  void SetBaseFilterMode(FilterMode mode);
  void SetBaseTextureTransform(NiMapTransform* transform);
  NiMapTransform* GetBaseTextureTransform() const;

  // The name table: "Base" ... "Parallax", "Decal", "Shader".
  static const NiFixedString& GetMapName(std::uint32_t index);
  // The table index of a name (same shared string, or equal ignoring case).
  static bool GetMapIndex(const char* name, std::uint32_t& index);

  std::int32_t Type() const override { return TEXTURING; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiTexturingProperty* GetDefault() { return ms_spDefault; }
  // Fills the name table and creates the default instance; shutdown empties
  // both.
  static void StartUp();
  static void ShutDown();

 private:
  enum : std::uint16_t {
    MULTITEXTURE_MASK = 0x0001,
    APPLY_MASK = 0x000E,
    APPLY_POS = 1,
    DECAL_MASK = 0x0FF0,
    DECAL_POS = 4,
  };
  void SetDecalCount(std::uint32_t count);
  // Recomputes the multi-texture bit after `stored` went into a slot.
  void UpdateMultiTexture(const Map* stored);
  Map* EnsureBaseMap();
  void DestroyMaps();

  std::uint16_t m_usFlags = kDefaultFlags;
  NiTPrimitiveArray<Map*> m_kMaps{1};
  NiTPrimitiveArray<ShaderMap*>* m_pkShaderMaps = nullptr;

  static NiPointer<NiTexturingProperty> ms_spDefault;
  static NiFixedString ms_akMapNames[INDEX_MAX];
};

using NiTexturingPropertyPtr = NiPointer<NiTexturingProperty>;
