#include "engine/renderers/dx9/NiD3DRenderStateGroup.h"

#include <memory>
#include <vector>

#include "engine/renderers/dx9/NiDX9RenderState.h"

NiDX9RenderState* NiD3DRenderStateGroup::ms_pkRenderState = nullptr;

namespace {

// A free list of items taken from blocks; the next block doubles.
template <typename T>
class Pool {
 public:
  T* Take() {
    if (m_kFree.empty()) Grow();
    T* item = m_kFree.front();
    m_kFree.front() = m_kFree.back();
    m_kFree.pop_back();
    return item;
  }
  void Give(T* item) {
    if (m_kFree.size() == m_kFree.capacity()) m_kFree.reserve(m_kFree.empty() ? 1 : m_kFree.capacity() * 2);
    m_kFree.push_back(item);
  }
  std::uint32_t FreeCount() const { return static_cast<std::uint32_t>(m_kFree.size()); }
  void Destroy() {
    m_kFree.clear();
    m_kBlocks.clear();
    m_uiNextBlock = m_uiFirstBlock;
  }
  explicit Pool(std::uint32_t firstBlock) : m_uiFirstBlock(firstBlock), m_uiNextBlock(firstBlock) {}

 private:
  void Grow() {
    m_kBlocks.push_back(std::make_unique<T[]>(m_uiNextBlock));
    T* block = m_kBlocks.back().get();
    for (std::uint32_t i = 0; i < m_uiNextBlock; ++i) Give(&block[i]);
    m_uiNextBlock *= 2;
  }
  std::uint32_t m_uiFirstBlock;
  std::uint32_t m_uiNextBlock;
  std::vector<T*> m_kFree;
  std::vector<std::unique_ptr<T[]>> m_kBlocks;
};

Pool<NiD3DRenderStateGroup>& GroupPool() {
  static Pool<NiD3DRenderStateGroup> pool(8);
  return pool;
}

Pool<NiD3DRenderStateGroup::Entry>& EntryPool() {
  static Pool<NiD3DRenderStateGroup::Entry> pool(16);
  return pool;
}

}  // namespace

NiD3DRenderStateGroup::~NiD3DRenderStateGroup() { RemoveAllRenderStates(); }

NiD3DRenderStateGroup* NiD3DRenderStateGroup::GetFreeRenderStateGroup() {
  NiD3DRenderStateGroup* group = GroupPool().Take();
  group->m_bPooled = true;
  return group;
}

void NiD3DRenderStateGroup::ReleaseRenderStateGroup(NiD3DRenderStateGroup* group) {
  if (group == nullptr) return;
  if (!group->m_bPooled) {
    delete group;
    return;
  }
  group->RemoveAllRenderStates();
  GroupPool().Give(group);
}

void NiD3DRenderStateGroup::DestroyPools() {
  GroupPool().Destroy();
  EntryPool().Destroy();
}

std::uint32_t NiD3DRenderStateGroup::GetFreeGroupCount() { return GroupPool().FreeCount(); }
std::uint32_t NiD3DRenderStateGroup::GetFreeEntryCount() { return EntryPool().FreeCount(); }

NiD3DRenderStateGroup::Entry* NiD3DRenderStateGroup::TakeEntry() {
  Entry* entry = EntryPool().Take();
  *entry = Entry{};
  return entry;
}

void NiD3DRenderStateGroup::GiveEntry(Entry* entry) { EntryPool().Give(entry); }

void NiD3DRenderStateGroup::Unlink(Entry*& head, Entry* entry) {
  if (entry->m_pkPrev != nullptr) {
    entry->m_pkPrev->m_pkNext = entry->m_pkNext;
  } else {
    head = entry->m_pkNext;
  }
  if (entry->m_pkNext != nullptr) entry->m_pkNext->m_pkPrev = entry->m_pkPrev;
  entry->m_pkNext = entry->m_pkPrev = nullptr;
}

void NiD3DRenderStateGroup::PushFront(Entry*& head, Entry* entry) {
  entry->m_pkPrev = nullptr;
  entry->m_pkNext = head;
  if (head != nullptr) head->m_pkPrev = entry;
  head = entry;
}

NiD3DRenderStateGroup::Entry* NiD3DRenderStateGroup::Find(std::uint32_t state, bool& saving) const {
  for (Entry* entry = m_pkStates; entry != nullptr; entry = entry->m_pkNext) {
    if (entry->m_uiState == state) {
      saving = false;
      return entry;
    }
  }
  for (Entry* entry = m_pkSavedStates; entry != nullptr; entry = entry->m_pkNext) {
    if (entry->m_uiState == state) {
      saving = true;
      return entry;
    }
  }
  return nullptr;
}

void NiD3DRenderStateGroup::SetRenderState(std::uint32_t state, std::uint32_t value, bool save) {
  bool saving = false;
  Entry* entry = Find(state, saving);
  if (entry != nullptr) {
    entry->m_uiValue = value;
    if (saving == save) return;
    if (saving) {
      Unlink(m_pkSavedStates, entry);
      --m_uiSavedStateCount;
      PushFront(m_pkStates, entry);
      ++m_uiStateCount;
    } else {
      Unlink(m_pkStates, entry);
      --m_uiStateCount;
      PushFront(m_pkSavedStates, entry);
      ++m_uiSavedStateCount;
    }
    return;
  }
  entry = TakeEntry();
  entry->m_uiState = state;
  entry->m_uiValue = value;
  if (save) {
    PushFront(m_pkSavedStates, entry);
    ++m_uiSavedStateCount;
  } else {
    PushFront(m_pkStates, entry);
    ++m_uiStateCount;
  }
}

bool NiD3DRenderStateGroup::GetRenderState(std::uint32_t state, std::uint32_t& value, bool& save) const {
  const Entry* entry = Find(state, save);
  if (entry == nullptr) return false;
  value = entry->m_uiValue;
  return true;
}

void NiD3DRenderStateGroup::RemoveRenderState(std::uint32_t state) {
  bool saving = false;
  Entry* entry = Find(state, saving);
  if (entry == nullptr) return;
  if (saving) {
    Unlink(m_pkSavedStates, entry);
    --m_uiSavedStateCount;
  } else {
    Unlink(m_pkStates, entry);
    --m_uiStateCount;
  }
  GiveEntry(entry);
}

void NiD3DRenderStateGroup::RemoveAllRenderStates() {
  for (Entry** head : {&m_pkStates, &m_pkSavedStates}) {
    while (*head != nullptr) {
      Entry* entry = *head;
      *head = entry->m_pkNext;
      GiveEntry(entry);
    }
  }
  m_uiStateCount = 0;
  m_uiSavedStateCount = 0;
}

std::uint32_t NiD3DRenderStateGroup::SetRenderStates() {
  if (ms_pkRenderState == nullptr) return 0;
  for (Entry* entry = m_pkStates; entry != nullptr; entry = entry->m_pkNext) {
    ms_pkRenderState->SetRenderState(entry->m_uiState, entry->m_uiValue);
  }
  for (Entry* entry = m_pkSavedStates; entry != nullptr; entry = entry->m_pkNext) {
    ms_pkRenderState->SetSavingRenderState(entry->m_uiState, entry->m_uiValue);
  }
  return 0;
}

std::uint32_t NiD3DRenderStateGroup::RestoreRenderStates() {
  if (ms_pkRenderState == nullptr) return 0;
  for (Entry* entry = m_pkSavedStates; entry != nullptr; entry = entry->m_pkNext) {
    ms_pkRenderState->RestoreRenderState(entry->m_uiState);
  }
  return 0;
}
