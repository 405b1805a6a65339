#pragma once
// A polygon drawn directly in screen space with its own properties: the
// vertex positions, optional texture coordinates and colours, and a
// property state with one slot per property type code.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/property/NiPropertySet.h"
#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint2.h"
#include "engine/math/NiPoint3.h"

class NiScreenPolygon : public NiObject {
  NiDeclareType

      public :
      // An empty polygon with an empty property state.
      NiScreenPolygon();
  ~NiScreenPolygon() override;

  // Replaces the vertex arrays with copies (null texture coordinates or
  // colours: none); false when they cannot be had (nothing changed).
  bool SetVertices(std::uint16_t count, const NiPoint3* positions, const NiPoint2* textures,
                   const NiColorA* colors);
  std::uint16_t GetVertexCount() const { return m_usVertices; }
  const NiPoint3* GetVertices() const { return m_pkVertex; }
  const NiPoint2* GetTextures() const { return m_pkTexture; }
  const NiColorA* GetColors() const { return m_pkColor; }

  NiPropertySet* GetPropertyState() const { return m_spPropertyState; }
  // Puts the property into the slot of its type code.
  void AttachProperty(NiProperty* property);
  NiProperty* GetProperty(std::int32_t type) const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Same vertices, texture coordinates and colours, and the very same
  // property objects in every slot.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  void FreeVertices();
  static NiPropertySet* NewEmptyState();

  NiPropertySetPtr m_spPropertyState;
  std::uint16_t m_usVertices = 0;
  NiPoint3* m_pkVertex = nullptr;
  NiPoint2* m_pkTexture = nullptr;
  NiColorA* m_pkColor = nullptr;
};

using NiScreenPolygonPtr = NiPointer<NiScreenPolygon>;
