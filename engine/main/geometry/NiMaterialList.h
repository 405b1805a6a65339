#pragma once
// The material list of a drawable (the legacy geometry and the render
// objects keep the same one): a growable array of material instances, each
// material at most once, and the index of the active entry (-1: none). The
// active index is always -1 or below the count.
#include <cstdint>

#include "engine/main/geometry/NiMaterialInstance.h"

class NiObjectStream;

class NiMaterialList {
 public:
  NiMaterialList() = default;
  ~NiMaterialList();
  NiMaterialList(const NiMaterialList&) = delete;
  NiMaterialList& operator=(const NiMaterialList&) = delete;

  std::uint32_t GetCount() const { return m_uiCount; }
  std::uint32_t GetCapacity() const { return m_uiCapacity; }
  // The entry at `index`, null at or past the count.
  NiMaterialInstance* GetAt(std::uint32_t index) const {
    return index < m_uiCount ? &m_pkInstances[index] : nullptr;
  }
  std::int32_t GetActiveIndex() const { return m_iActiveIndex; }
  // An index outside the list makes none active.
  void SetActiveIndex(std::int32_t index) {
    m_iActiveIndex = index >= 0 && static_cast<std::uint32_t>(index) < m_uiCount ? index : -1;
    SyncActive();
  }
  // The active entry, null when none is active or the index is out of range.
  // The list keeps the active entry's address beside its index, so this
  // is one load.
  NiMaterialInstance* GetActive() const { return m_pkActive; }
  // The position of the material in the list, -1 when absent or null.
  std::int32_t Find(const NiMaterial* material) const;

  // False for null or a listed material (whatever the extra data); else
  // appends an entry in state UPDATE_CHECK, doubling the capacity (1 from
  // 0) when full. The active index is unchanged.
  bool Add(NiMaterial* material, std::uint32_t extraData);
  // A listed material becomes active (its extra data stays); null makes
  // none active; any other is appended and made active. False only when
  // the entry could not be had.
  bool Apply(NiMaterial* material, std::uint32_t extraData);
  // Makes a listed material active (true); otherwise none is active (false).
  bool SetActive(const NiMaterial* material);
  // Removes a listed material: the last entry moves into its place and the
  // active index follows it; removing the active entry leaves none active.
  bool Remove(const NiMaterial* material);
  // Stores the state in every entry.
  void SetNeedsUpdate(std::uint32_t state);
  // Every entry drops its cached shader.
  void ClearCachedShaders();
  // Empties the list and frees the array; none is active.
  void RemoveAll();

  // The scene-file form: a 32-bit count, per entry the material's name
  // (string-table index) and its extra data, then the active index. Each
  // name is looked up among the registered materials, then through the
  // material libraries; a missing or repeated material is dropped. The
  // active index read names a file entry: it becomes that entry's material's
  // place in the list, -1 when the entry was dropped or lies outside the
  // file's count.
  void Load(NiObjectStream& stream);
  void Save(NiObjectStream& stream) const;
  // Registers every material's name with the stream's string table.
  void RegisterNames(NiObjectStream& stream) const;
  // Same count, per position the same material name and extra data, the
  // same active index.
  bool IsEqual(const NiMaterialList& other) const;

  // New capacity, never below the count; 0 frees the array. False when
  // the array could not be had (the list is unchanged).
  bool SetCapacity(std::uint32_t capacity);

 private:
  // Points m_pkActive at the entry of the active index (null for none);
  // called after every change of the index, the count or the array.
  void SyncActive() {
    m_pkActive =
        static_cast<std::uint32_t>(m_iActiveIndex) < m_uiCount ? &m_pkInstances[m_iActiveIndex] : nullptr;
  }

  NiMaterialInstance* m_pkActive = nullptr;
  NiMaterialInstance* m_pkInstances = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::uint32_t m_uiCount = 0;
  std::int32_t m_iActiveIndex = -1;
};
