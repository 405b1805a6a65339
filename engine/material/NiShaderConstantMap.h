#pragma once
// Shader constants bound by name to values the engine computes: the
// defined mappings (transforms, material colours, fog, time, texture
// transforms and sizes, alpha test, instancing) and the object mappings
// (values of one light or texture effect). The class holds the two
// process-wide name tables, the value table of the object mappings and
// their look-ups, and is the base of the renderers' constant maps.
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiDynamicEffect;
class NiDynamicEffectState;

class NiShaderConstantMap : public NiRefObject {
 public:
  // Answers of the add operations.
  static constexpr std::uint32_t kSuccess = 0;
  static constexpr std::uint32_t kEntryExists = 32;
  static constexpr std::uint32_t kNotSupported = 48;
  static constexpr std::uint32_t kFailure = 64;

  // Names are worked on in buffers of this size; a longer name is not
  // found.
  static constexpr std::uint32_t kNameBufferSize = 260;
  static constexpr std::uint32_t kDefinedRowCount = 139;
  static constexpr std::uint32_t kObjectRowCount = 37;
  static constexpr std::uint32_t kObjectValueRows = 30;

  // Attribute type codes.
  enum AttributeType : std::uint32_t {
    ATTRIB_TYPE_UNDEFINED = 0,
    ATTRIB_TYPE_BOOL = 1,
    ATTRIB_TYPE_STRING = 2,
    ATTRIB_TYPE_UNSIGNEDINT = 3,
    ATTRIB_TYPE_FLOAT = 4,
    ATTRIB_TYPE_POINT2 = 5,
    ATTRIB_TYPE_POINT3 = 6,
    ATTRIB_TYPE_POINT4 = 7,
    ATTRIB_TYPE_MATRIX3 = 8,
    ATTRIB_TYPE_MATRIX4 = 9,
    ATTRIB_TYPE_COLOR = 10,
    ATTRIB_TYPE_TEXTURE = 11,
    ATTRIB_TYPE_ARRAY = 14,
  };
  // Object types (the kind of effect an object mapping reads).
  enum ObjectType : std::uint32_t {
    OT_UNDEFINED = 0,
    OT_EFFECT_GENERALLIGHT = 1,
    OT_EFFECT_POINTLIGHT = 2,
    OT_EFFECT_DIRECTIONALLIGHT = 3,
    OT_EFFECT_SPOTLIGHT = 4,
    OT_EFFECT_SHADOWPOINTLIGHT = 5,
    OT_EFFECT_SHADOWDIRECTIONALLIGHT = 6,
    OT_EFFECT_SHADOWSPOTLIGHT = 7,
    OT_EFFECT_ENVIRONMENTMAP = 8,
    OT_EFFECT_PROJECTEDSHADOWMAP = 9,
    OT_EFFECT_PROJECTEDLIGHTMAP = 10,
    OT_EFFECT_FOGMAP = 11,
  };

  struct ObjectValues {
    std::uint32_t m_uiFloatCount;
    std::uint32_t m_uiRegisterCount;
    std::uint32_t m_uiType;
  };

  explicit NiShaderConstantMap(std::uint32_t programType) : m_uiProgramType(programType) {}
  ~NiShaderConstantMap() override = default;
  NiShaderConstantMap(const NiShaderConstantMap&) = delete;
  NiShaderConstantMap& operator=(const NiShaderConstantMap&) = delete;

  std::uint32_t GetProgramType() const { return m_uiProgramType; }

  // The add operations; in this base each answers 48 (not supported).
  virtual std::uint32_t AddEntry(const char* key, std::uint32_t flags, std::uint32_t extra,
                                 std::uint32_t shaderRegister, std::uint32_t registerCount,
                                 const char* variableName, std::uint32_t dataSize, std::uint32_t dataStride,
                                 const void* data, bool copyData);
  virtual std::uint32_t AddDefinedEntry(const char* key, std::uint32_t extra, std::uint32_t shaderRegister,
                                        const char* variableName);
  virtual std::uint32_t AddAttributeEntry(const char* key, std::uint32_t flags, std::uint32_t extra,
                                          std::uint32_t shaderRegister, std::uint32_t registerCount,
                                          const char* variableName, std::uint32_t dataSize,
                                          std::uint32_t dataStride, const void* data, bool copyData);
  virtual std::uint32_t AddConstantEntry(const char* key, std::uint32_t flags, std::uint32_t extra,
                                         std::uint32_t shaderRegister, std::uint32_t registerCount,
                                         const char* variableName, std::uint32_t dataSize,
                                         std::uint32_t dataStride, const void* data, bool copyData);
  virtual std::uint32_t AddGlobalEntry(const char* key, std::uint32_t flags, std::uint32_t extra,
                                       std::uint32_t shaderRegister, std::uint32_t registerCount,
                                       const char* variableName, std::uint32_t dataSize,
                                       std::uint32_t dataStride, const void* data, bool copyData);
  virtual std::uint32_t AddOperatorEntry(const char* key, std::uint32_t flags, std::uint32_t extra,
                                         std::uint32_t shaderRegister, std::uint32_t registerCount,
                                         const char* variableName);
  virtual std::uint32_t AddObjectEntry(const char* key, std::uint32_t shaderRegister,
                                       const char* variableName, std::uint32_t objectIndex,
                                       std::uint32_t objectType);

  // --- The process-wide tables ------------------------------------------------------------------
  static void CreateMappingTables();
  static void DestroyMappingTables();

  // Strips a register-count suffix ("WorldViewProj_3" -> "WorldViewProj",
  // 3). False only when the capacity is below 260; a name of 260
  // characters or more does not fit and is answered whole, cut to the
  // buffer, with false.
  static bool SplitRegisterSuffix(const char* name, char* buffer, std::uint32_t capacity,
                                  std::uint32_t& registerCount);
  // Name (with an optional suffix) to defined id, ignoring case.
  static bool FindDefinedMapping(const char* name, std::uint32_t& id, std::uint32_t& registerCount);
  // Whole name to object id, ignoring case.
  static bool FindObjectMapping(const char* name, std::uint32_t& id);
  // The canonical (first registered) name of an id.
  static bool GetDefinedMappingName(std::uint32_t id, NiFixedString& name);
  static bool GetObjectMappingName(std::uint32_t id, NiFixedString& name);
  static std::uint32_t GetDefinedMappingType(std::uint32_t id, std::uint32_t registerCount);
  static std::uint32_t GetDefinedMappingTypeByName(const char* name);
  static bool IsObjectMappingValidForType(std::uint32_t objectMapping, std::uint32_t objectType);
  static bool EffectMatchesObjectType(const NiDynamicEffect* effect, std::uint32_t objectType);
  static NiDynamicEffect* SelectDynamicEffect(const NiDynamicEffectState* state, std::uint32_t objectType,
                                              std::uint32_t index);
  // The value row of an object mapping id (row 0 for ids of 30 and up).
  static const ObjectValues& GetObjectValues(std::uint32_t id);
  static bool AreTablesCreated() { return ms_pkDefinedRows != nullptr; }

 private:
  struct Row {
    std::uint32_t m_uiId;
    NiFixedString m_kName;
  };

  static bool FindInTable(const Row* rows, std::uint32_t count, const char* name, std::uint32_t& id);
  static bool NameOfId(const Row* rows, std::uint32_t count, std::uint32_t id, NiFixedString& name);

  std::uint32_t m_uiProgramType;

  static Row* ms_pkDefinedRows;
  static std::uint32_t ms_uiDefinedCount;
  static Row* ms_pkObjectRows;
  static std::uint32_t ms_uiObjectCount;
};

using NiShaderConstantMapPtr = NiPointer<NiShaderConstantMap>;
