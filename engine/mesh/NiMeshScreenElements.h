#pragma once
// A mesh of flat polygons placed in screen space, positions given as
// fractions of the render target (0..1 from the left and from the top).
// Polygons are addressed by stable handles; inserting and removing keeps
// the vertex and index data of all polygons packed at the front of the
// streams, which grow in steps. Streams: "POSITION" 0 (three floats),
// optional "NORMAL" 0, "COLOR" 0 (four floats, or BGRA bytes) and
// "TEXCOORD" 0..n-1 (two floats), and "INDEX" 0 (16-bit), one region each.
#include <cstdint>
#include <vector>

#include "engine/math/NiColorA.h"
#include "engine/mesh/NiMesh.h"

class NiTexture;

class NiMeshScreenElements : public NiMesh {
  NiDeclareType

      public : struct Polygon {
    std::uint16_t m_usNumVertices = 0;
    std::uint16_t m_usVOffset = 0;
    std::uint16_t m_usNumTriangles = 0;
    std::uint16_t m_usIOffset = 0;
  };
  static constexpr std::uint16_t kFreeHandle = 0xFFFF;

  static NiObject* CreateObject(const char**, std::uint32_t) { return new NiMeshScreenElements; }

  // The streams of the table with `access`; capacities and steps below 1
  // become 1 (triangle values are tripled into index values, at least 3).
  NiMeshScreenElements(bool wantNormals, bool wantColors, std::uint16_t textureSets,
                       std::int32_t maxPolygons = 1, std::int32_t polygonGrowBy = 1,
                       std::int32_t maxVertices = 4, std::int32_t vertexGrowBy = 1,
                       std::int32_t maxTriangles = 2, std::int32_t triangleGrowBy = 1,
                       std::uint8_t access = NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ |
                                             NiDataStream::ACCESS_CPU_WRITE_MUTABLE,
                       bool wantBGRA = false);
  // The members only (loading).
  NiMeshScreenElements();
  ~NiMeshScreenElements() override;

  // A polygon of `vertices` (at least 3) and `triangles` from `list`
  // (3 x triangles values relative to the polygon), or a fan when
  // `triangles` is 0; its handle, or -1.
  std::int32_t Insert(std::uint16_t vertices, std::uint16_t triangles = 0,
                      const std::uint16_t* list = nullptr);
  // A 4-vertex rectangle in pixels of the target (0: the renderer's
  // default target), coloured; texture set 0 follows the base texture's
  // texels when the mesh has one.
  std::int32_t InsertRectangleInPixels(std::int16_t top, std::int16_t left, std::uint16_t width,
                                       std::uint16_t height, std::uint16_t texelTop, std::uint16_t texelLeft,
                                       const NiColorA& color, std::uint32_t targetWidth = 0,
                                       std::uint32_t targetHeight = 0);
  bool Remove(std::int32_t handle);
  void RemoveAll();
  bool IsValid(std::int32_t handle) const;
  std::uint16_t GetNumPolygons() const { return m_usPQuantity; }
  std::uint16_t GetNumVertices(std::int32_t handle) const;
  std::uint16_t GetNumTriangles(std::int32_t handle) const;
  const Polygon* GetPolygon(std::int32_t handle) const;

  bool SetRectangle(std::int32_t handle, float left, float top, float width, float height);
  bool GetRectangle(std::int32_t handle, float& left, float& top, float& width, float& height);
  bool SetTextures(std::int32_t handle, std::uint16_t textureSet, float leftU, float topV, float rightU,
                   float bottomV);
  bool SetTextureCoordinates(std::int32_t handle, std::uint16_t textureSet, const float* pairs);
  bool SetVertex(std::int32_t handle, std::uint16_t vertex, const NiPoint3& position);
  bool GetVertex(std::int32_t handle, std::uint16_t vertex, NiPoint3& position);
  bool SetVertexColor(std::int32_t handle, std::uint16_t vertex, const NiColorA& color);
  bool GetVertexColor(std::int32_t handle, std::uint16_t vertex, NiColorA& color);
  bool SetColor(std::int32_t handle, const NiColorA& color);
  bool GetColors(std::int32_t handle, NiColorA* colors);
  // The polygon's index values.
  bool GetIndices(std::int32_t handle, std::uint16_t* indices, std::uint32_t capacity);

  // Recomputes the model bound from the vertices in use.
  void UpdateBound();
  bool IsBoundDirty() const { return m_bBoundDirty; }

  // Locks every stream with `mask` until UnlockAll.
  void LockAll(std::uint8_t mask);
  void UnlockAll();
  bool IsLockedAll() const { return m_bLockedAll; }

  virtual std::uint32_t GetTextureSetCount() const { return m_uiTextureSets; }
  std::uint32_t GetColorFormat() const { return m_eColorFormat; }
  bool HasNormals() const { return m_bHasNormals; }
  bool HasColors() const { return m_bHasColors; }
  std::uint16_t GetMaxPQuantity() const { return m_usMaxPQuantity; }
  std::uint16_t GetMaxVQuantity() const { return m_usMaxVQuantity; }
  std::uint16_t GetMaxIQuantity() const { return m_usMaxIQuantity; }
  // The steps in which polygons, vertices and index values grow.
  std::uint16_t GetPGrowBy() const { return m_usPGrowBy; }
  std::uint16_t GetVGrowBy() const { return m_usVGrowBy; }
  std::uint16_t GetIGrowBy() const { return m_usIGrowBy; }
  std::uint16_t GetVertexCountInUse() const;
  std::uint16_t GetIndexCountInUse() const;

  // fx = x / width, fy = y / height of the renderer's default target.
  static bool PixelsToScreenFractions(float x, float y, float& fx, float& fy);
  // One textured, coloured rectangle's mesh with its texturing, alpha,
  // z-buffer and vertex-colour properties; no polygon inserted.
  static NiMeshScreenElements* CreateTexturedQuad(NiTexture* texture, std::uint32_t applyMode);

  void RecomputeStreamFlags();
  // The polygons in use are packed at the front, every handle names one of
  // them at most once, and the streams hold their vertices and indices
  // (each index naming a vertex in use).
  bool PolygonsFitStreams();

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 private:
  // Legacy screen elements hand their records over when converted.
  friend class NiLegacyGeometryConverter;

  // Records in use packed in order from offset 0; handles valid and unique.
  bool RecordsArePacked() const;
  // The position and index streams (needed with polygons in use) have
  // their formats and hold the counts; each index in use names a vertex in
  // use.
  bool StreamsHold(std::uint32_t vertexCount, std::uint32_t indexCount);
  NiDataStream* StreamOf(const NiFixedString& semantic, std::uint32_t index) const;
  // The stream's data (or the cache of LockAll) when it is a one-element
  // stream of `stride` (0: any) holding at least `endEntry` entries; null
  // otherwise.
  std::uint8_t* Lock(NiDataStream* stream, std::uint8_t mask, std::uint32_t endEntry, std::uint32_t stride);
  static std::uint32_t End(const Polygon& polygon) {
    return static_cast<std::uint32_t>(polygon.m_usVOffset) + polygon.m_usNumVertices;
  }
  std::uint32_t ColorStride() const;
  // Vertices and indices the polygons in use take (they are packed).
  std::uint32_t UsedVertices() const;
  std::uint32_t UsedIndices() const;
  void Release(NiDataStream* stream, std::uint8_t mask);
  std::vector<NiDataStream*> VertexStreams() const;
  // New capacity for `needed` from `old` in steps of `grow`; 0 when it
  // does not fit 16 bits.
  static std::uint32_t Grow(std::uint32_t old, std::uint32_t grow, std::uint32_t needed);
  void SetCounts(std::uint32_t vertices, std::uint32_t indices);
  bool WriteColor(std::uint8_t* data, std::uint32_t vertex, const NiColorA& color) const;
  NiColorA ReadColor(const std::uint8_t* data, std::uint32_t vertex) const;
  bool Handle(std::int32_t handle, std::uint16_t& polygon) const;

  std::vector<Polygon> m_akPolygon;
  std::vector<std::uint16_t> m_ausPIndexer;
  std::uint16_t m_usMaxPQuantity = 1;
  std::uint16_t m_usPGrowBy = 1;
  std::uint16_t m_usPQuantity = 0;
  std::uint16_t m_usMaxVQuantity = 1;
  std::uint16_t m_usVGrowBy = 1;
  std::uint16_t m_usMaxIQuantity = 3;
  std::uint16_t m_usIGrowBy = 3;
  std::uint32_t m_eColorFormat = NiDataStream::F_FLOAT32_4;
  bool m_bBoundDirty = false;
  bool m_bHasNormals = false;
  bool m_bHasColors = false;
  std::uint32_t m_uiTextureSets = 0;
  std::uint8_t m_ucLockMask = 0;
  bool m_bLockedAll = false;
  std::vector<std::pair<NiDataStream*, std::uint8_t*>> m_kLocked;
};

using NiMeshScreenElementsPtr = NiPointer<NiMeshScreenElements>;
