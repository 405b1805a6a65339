#pragma once
// The collision object a scene object carries to take part in collision
// queries and picks: how it is tested (collision mode), how a query walks
// on into its children (propagation mode), its model-space and world-space
// bounding volumes, its velocities, the callback that hears of its
// contacts and, for triangle-level tests, the world positions of its mesh
// vertices. The world volume follows the model volume under the scene
// object's world transform at every world-data update.
//
// Stored after the scene-object link as the propagation mode (u32), the
// collision mode (u32) and a volume flag (u8) followed, when set, by the
// volume's record. Files before 20.3.0.5 number the collision modes
// differently and are converted on load.
#include <cstdint>
#include <vector>

#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiContactRecord.h"
#include "engine/main/scene/NiCollisionObject.h"

class NiBoxTree;
class NiMesh;

class NiCollisionData : public NiCollisionObject {
  NiDeclareType

      public : enum PropagationMode : std::uint32_t {
        PROPAGATE_ON_SUCCESS = 0,
        PROPAGATE_ON_FAILURE = 1,
        PROPAGATE_ALWAYS = 2,
        PROPAGATE_NEVER = 3,
      };
  enum CollisionMode : std::uint32_t {
    NOTEST = 0,
    USE_OBB = 1,
    USE_TRI = 2,
    USE_ABV = 4,
    USE_NIBOUND = 8,
  };
  // The callback's answer: 0 go on, 1 stop with contact, 2 stop.
  using CollideCallback = int (*)(NiContactRecord& report);

  // The record a legacy conversion hands to Convert.
  struct ConvertRecord {
    NiAVObject* m_pkSceneObject = nullptr;
    std::uint32_t m_uiPropagationMode = PROPAGATE_ALWAYS;
    bool m_bHasVolume = false;
    NiValueStream* m_pkStream = nullptr;
  };

  explicit NiCollisionData(NiAVObject* sceneObject = nullptr);
  ~NiCollisionData() override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

  // --- Modes, velocities, callback --------------------------------------------
  std::uint32_t GetPropagationMode() const { return m_ePropagationMode; }
  void SetPropagationMode(std::uint32_t mode) { m_ePropagationMode = mode; }
  std::uint32_t GetCollisionMode() const { return m_eCollisionMode; }
  void SetCollisionMode(std::uint32_t mode) { m_eCollisionMode = mode; }
  const NiPoint3& GetLocalVelocity() const { return m_kLocalVelocity; }
  void SetLocalVelocity(const NiPoint3& velocity) { m_kLocalVelocity = velocity; }
  const NiPoint3& GetWorldVelocity() const { return m_kWorldVelocity; }
  void SetWorldVelocity(const NiPoint3& velocity) { m_kWorldVelocity = velocity; }
  CollideCallback GetCollideCallback() const { return m_pfnCallback; }
  void SetCollideCallback(CollideCallback callback) { m_pfnCallback = callback; }
  void* GetCollideCallbackData() const { return m_pvCallbackData; }
  void SetCollideCallbackData(void* data) { m_pvCallbackData = data; }

  // --- Volumes ----------------------------------------------------------------
  NiBoundingVolume* GetModelSpaceABV() const { return m_pkModelABV; }
  NiBoundingVolume* GetWorldSpaceABV() const { return m_pkWorldABV; }
  // Takes the volume over (null clears both volumes); the world volume is a
  // new volume of the same kind, placed at once when there is a scene
  // object.
  void SetModelSpaceABV(NiBoundingVolume* volume);

  // --- Scene object and world data ----------------------------------------------
  // Stores the scene object; false when the collision mode needs triangles
  // (USE_OBB, USE_TRI) and the object is not a mesh of triangles or strips
  // with float positions and exactly one sub-mesh.
  bool SetSceneObject(NiAVObject* sceneObject) override;
  // The world volume from the model volume; the world vertices become
  // stale.
  void UpdateWorldData() override;
  void RecreateWorldData() override {}
  void Convert(std::uint32_t version, void* record) override;

  // The mesh's world vertices: created for a mesh with vertices, refreshed
  // when stale.
  void CreateWorldVertices();
  void UpdateWorldVertices();
  const NiPoint3* GetWorldVertices() const {
    return m_kWorldVertices.empty() ? nullptr : m_kWorldVertices.data();
  }
  bool GetWorldVerticesNeedUpdate() const { return m_bWorldVerticesStale; }
  std::uint16_t GetVertexCount() const { return m_usVertexCount; }
  std::uint16_t GetTriangleCount() const { return m_usTriangleCount; }
  // The oriented-box tree over the mesh's triangles (null until built).
  NiBoxTree* GetOBBTree() const { return m_pkOBBTree; }
  // Builds the tree once, for a mesh scene object, with `binSize` as the
  // number of triangles above which a node is split; the world vertices
  // are created and refreshed first. Triangles naming a vertex outside
  // the world vertices are left out.
  void CreateOBB(std::int32_t binSize);
  // Give both trees the query's interval, their object's world velocity
  // and world placement, then run this tree's test or find against the
  // other's; no contact when either has no tree.
  bool TestOBBCollisions(float time, NiCollisionData* other, NiAVObject* objectA, NiAVObject* objectB,
                         std::int32_t budgetA, std::int32_t budgetB);
  int FindOBBCollisions(float time, NiCollisionData* other, NiAVObject* rootA, NiAVObject* rootB,
                        NiAVObject* objectA, NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB,
                        bool& collided);

  // The triangles of sub-mesh 0 that a box tree is built over: index
  // triples with three different indices, in order (strips turn every
  // second primitive). False for a mesh that is neither triangles nor
  // strips or that has no primitives.
  static bool CollectTriangles(NiMesh* mesh, std::vector<std::uint16_t>& triangles);

  // --- Callbacks -------------------------------------------------------------------
  // True when neither mode is PROPAGATE_ON_SUCCESS nor PROPAGATE_ON_FAILURE.
  static bool WantsCallbacks(std::uint32_t modeA, std::uint32_t modeB);
  // Runs side A's callback and then side B's on the exchanged report: 1
  // when either answered 1, else 0 when both answered 0 (or none ran), else
  // 2.
  static int RunCollideCallbacks(NiContactRecord& report, std::uint32_t modeA, std::uint32_t modeB);

  // --- Object operations ---------------------------------------------------------
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Equal modes and, when both have a model volume, volumes of the same
  // kind (their data is not compared).
  bool IsEqualTo(const NiObject* other) const override;
  void AddOwnDebugStrings(NiDebugStringList* strings) const override;

  // The modes of files before 20.3.0.5 in today's numbering.
  static std::uint32_t ConvertLegacyCollisionMode(std::uint32_t mode);

 private:
  NiPoint3 m_kLocalVelocity;
  NiPoint3 m_kWorldVelocity;
  std::uint32_t m_ePropagationMode = PROPAGATE_ALWAYS;
  std::uint32_t m_eCollisionMode = NOTEST;
  NiBoundingVolume* m_pkModelABV = nullptr;
  NiBoundingVolume* m_pkWorldABV = nullptr;
  NiBoxTree* m_pkOBBTree = nullptr;
  CollideCallback m_pfnCallback = nullptr;
  void* m_pvCallbackData = nullptr;
  std::vector<NiPoint3> m_kWorldVertices;
  bool m_bWorldVerticesStale = false;
  std::uint16_t m_usVertexCount = 0;
  std::uint16_t m_usTriangleCount = 0;
};

using NiCollisionDataPtr = NiPointer<NiCollisionData>;
