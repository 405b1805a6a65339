#pragma once
// The base of every object that changes a mesh's data while the scene
// runs. A modifier keeps two lists of sync points: those at which it starts
// work ("Submit Sync") and those at which its work must be finished
// ("Complete Sync"). The mesh calls Attach, SubmitWork, CompleteWork and
// Detach at the moments those lists name; what the work is belongs to the
// derived classes.
#include <cstdint>
#include <vector>

#include "engine/main/object/NiObject.h"
#include "engine/mesh/NiSyncArgs.h"
#include "engine/system/NiFixedString.h"

class NiFloodgateBatchMap;
class NiMesh;

class NiMeshModifier : public NiObject {
  NiDeclareType

      public : NiMeshModifier() = default;
  ~NiMeshModifier() override = default;

  // The matching rule: SyncAny matches a non-empty list; any other code
  // matches a list that holds it.
  static bool ListMatches(const std::vector<NiSyncPoint>& list, NiSyncPoint code);

  // Appends the code unless the list holds it already.
  virtual void AddSubmitSyncPoint(NiSyncPoint code);
  // Moves the last entry into the code's place; the position searched to
  // (the count when absent).
  virtual std::uint32_t RemoveSubmitSyncPoint(NiSyncPoint code);
  virtual void AddCompleteSyncPoint(NiSyncPoint code);
  virtual std::uint32_t RemoveCompleteSyncPoint(NiSyncPoint code);
  // Binds the modifier to the mesh and prepares its work; false refuses.
  virtual bool Attach(NiMesh* mesh) = 0;
  // Releases what Attach prepared; false keeps the modifier attached.
  virtual bool Detach(NiMesh* mesh) = 0;
  // Starts the work of the pair; true when a task went into the table.
  virtual bool SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args, NiFloodgateBatchMap* table) = 0;
  // Finishes the outstanding work of the pair, waiting for its task.
  virtual void CompleteWork(NiMesh* mesh, const NiModifierSyncArgs& args) = 0;
  virtual bool GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const { return false; }
  virtual bool MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const { return true; }
  virtual void GetUpdateNeeds(bool& needsUpdate, bool& needsTransformUpdate, bool& isRigid) const {
    needsUpdate = false;
    needsTransformUpdate = false;
    isRigid = true;
  }

  // MeetsRequirements with the system's platform override when it is on,
  // else the current renderer's platform, else 5.
  bool MeetsRequirementsOnCurrentPlatform(NiMesh* mesh) const;

  const std::vector<NiSyncPoint>& GetSubmitPoints() const { return m_kSubmitPoints; }
  const std::vector<NiSyncPoint>& GetCompletePoints() const { return m_kCompletePoints; }
  bool SubmitsAt(NiSyncPoint code) const { return ListMatches(m_kSubmitPoints, code); }
  bool CompletesAt(NiSyncPoint code) const { return ListMatches(m_kCompletePoints, code); }

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Both lists must match each other's under the matching rule, in both
  // directions.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  // Registers the copy in the context and appends this object's points to
  // the copy's lists.
  void CopyMembers(NiMeshModifier* copy, NiCloneContext& context);

  std::vector<NiSyncPoint> m_kSubmitPoints;
  std::vector<NiSyncPoint> m_kCompletePoints;
};

using NiMeshModifierPtr = NiPointer<NiMeshModifier>;
