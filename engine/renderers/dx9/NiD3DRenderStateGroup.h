#pragma once
// A small set of Direct3D 9 render states that a shader or pass applies as
// a unit. A state is plain (set and left) or saving (set, and put back by
// Restore). Groups and their entries come from two process-wide pools
// that are made on first use, grow in blocks (8 groups, 16 entries,
// doubling) and are freed only by DestroyPools. Used on the rendering thread only.
#include <cstdint>

class NiDX9RenderState;

class NiD3DRenderStateGroup {
 public:
  struct Entry {
    std::uint32_t m_uiState = 0;
    std::uint32_t m_uiValue = 0;
    Entry* m_pkNext = nullptr;
    Entry* m_pkPrev = nullptr;
  };

  NiD3DRenderStateGroup() = default;
  ~NiD3DRenderStateGroup();
  NiD3DRenderStateGroup(const NiD3DRenderStateGroup&) = delete;
  NiD3DRenderStateGroup& operator=(const NiD3DRenderStateGroup&) = delete;

  // A group from the pool.
  static NiD3DRenderStateGroup* GetFreeRenderStateGroup();
  // A pooled group gives its entries back and returns to the pool; any
  // other is cleared and deleted; null is ignored.
  static void ReleaseRenderStateGroup(NiD3DRenderStateGroup* group);
  static void DestroyPools();
  // The render-state cache that Apply and Restore go through.
  static void SetRenderState(NiDX9RenderState* cache) { ms_pkRenderState = cache; }
  static NiDX9RenderState* GetRenderStateCache() { return ms_pkRenderState; }
  // Free items in the pools (for tests).
  static std::uint32_t GetFreeGroupCount();
  static std::uint32_t GetFreeEntryCount();

  // Adds or updates a state, moving it between the lists when the saving
  // mode changes.
  void SetRenderState(std::uint32_t state, std::uint32_t value, bool save);
  bool GetRenderState(std::uint32_t state, std::uint32_t& value, bool& save) const;
  void RemoveRenderState(std::uint32_t state);
  void RemoveAllRenderStates();
  std::uint32_t GetStateCount() const { return m_uiStateCount; }
  std::uint32_t GetSavedStateCount() const { return m_uiSavedStateCount; }
  bool IsPooled() const { return m_bPooled; }

  // Sends the group to the device through the cache; 0.
  std::uint32_t SetRenderStates();
  // Puts back what the saving entries changed; 0.
  std::uint32_t RestoreRenderStates();

 private:
  Entry* Find(std::uint32_t state, bool& saving) const;
  static void Unlink(Entry*& head, Entry* entry);
  static void PushFront(Entry*& head, Entry* entry);
  static Entry* TakeEntry();
  static void GiveEntry(Entry* entry);

  bool m_bPooled = false;
  std::uint32_t m_uiStateCount = 0;
  Entry* m_pkStates = nullptr;
  std::uint32_t m_uiSavedStateCount = 0;
  Entry* m_pkSavedStates = nullptr;

  static NiDX9RenderState* ms_pkRenderState;
};
