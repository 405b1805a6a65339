#pragma once
// The camera of screen-space drawing: an orthographic camera that owns the
// screen polygons and screen textures drawn through it. Only the camera
// itself is streamed; the lists are filled by code.
#include <cstdint>

#include "engine/main/geometry/NiScreenPolygon.h"
#include "engine/main/geometry/NiScreenTexture.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiScreenSpaceCamera : public NiCamera {
  NiDeclareType

      public :
      // Orthographic, with the frustum and the transforms brought up to date.
      NiScreenSpaceCamera();
  ~NiScreenSpaceCamera() override;

  // Appends the polygon (null is ignored); the list holds a use of it.
  void AddScreenPolygon(NiScreenPolygon* polygon);
  // Empties the polygon's slot; false when it is not listed.
  bool RemoveScreenPolygon(NiScreenPolygon* polygon);
  void AddScreenTexture(NiScreenTexture* texture);
  bool RemoveScreenTexture(NiScreenTexture* texture);
  // Slots of the lists (empty slots read as null).
  std::uint32_t GetScreenPolygonSlots() const { return m_kScreenPolygons.GetSize(); }
  NiScreenPolygon* GetScreenPolygonAt(std::uint32_t index) const { return m_kScreenPolygons.GetAt(index); }
  std::uint32_t GetScreenPolygonCount() const { return m_kScreenPolygons.GetCount(); }
  std::uint32_t GetScreenTextureSlots() const { return m_kScreenTextures.GetSize(); }
  NiScreenTexture* GetScreenTextureAt(std::uint32_t index) const { return m_kScreenTextures.GetAt(index); }
  std::uint32_t GetScreenTextureCount() const { return m_kScreenTextures.GetCount(); }
  void RemoveAllScreenPolygons();
  void RemoveAllScreenTextures();

  // Copies the camera and every list entry (empty slots stay empty).
  NiObject* CreateCopy(NiCloneContext& context) override;
  void FixUpCopy(NiCloneContext& context) override;
  // The camera's links; the lists start empty.
  void ResolveLinks(NiObjectStream& stream) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  NiTPrimitiveArray<NiScreenPolygon*> m_kScreenPolygons{1};
  NiTPrimitiveArray<NiScreenTexture*> m_kScreenTextures{1};
};

using NiScreenSpaceCameraPtr = NiPointer<NiScreenSpaceCamera>;
