#pragma once
// The context of a scene-graph update: the time, whether controllers run,
// and the steps a process takes before and after an update from an object.
// One process-wide default context serves NiAVObject::Update; the mesh
// library installs its own at start-up. Without one, Update does nothing.
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiAVObject;
class NiFloodgateBatchMap;

class NiUpdateProcess : public NiRefObject {
 public:
  NiUpdateProcess() = default;
  ~NiUpdateProcess() override = default;

  virtual void PreUpdate(NiAVObject* object) = 0;
  virtual void PostUpdate(NiAVObject* object) = 0;

  float GetTime() const { return m_fTime; }
  void SetTime(float time) { m_fTime = time; }
  bool GetUpdateControllers() const { return m_bUpdateControllers; }
  void SetUpdateControllers(bool update) {
    m_bUpdateControllers = update;
    m_bSubmitModifiers = update;
  }
  bool GetSubmitModifiers() const { return m_bSubmitModifiers; }
  // The task table into which meshes submit their modifiers' work during
  // the update (null: none).
  NiFloodgateBatchMap* GetSyncTable() const { return m_pkSyncTable; }

  static NiUpdateProcess* GetDefault() { return ms_spDefault; }
  // Replaces the default context (null: none), releasing the old one.
  static void SetDefault(NiUpdateProcess* process) { ms_spDefault = process; }

 protected:
  NiFloodgateBatchMap* m_pkSyncTable = nullptr;

 private:
  float m_fTime = 0.0f;
  bool m_bUpdateControllers = true;
  bool m_bSubmitModifiers = true;

  static NiPointer<NiUpdateProcess> ms_spDefault;
};

using NiUpdateProcessPtr = NiPointer<NiUpdateProcess>;
