#include "engine/main/geometry/ScreenElementPool.h"

#include <new>

#include "engine/system/NiMemObject.h"

ScreenElementPool* ScreenElementPool::ms_pkPool = nullptr;

void ScreenElementPool::Element::FreeArrays() {
  NiRawFree(m_pkPositions);
  NiRawFree(m_pkColors);
  NiRawFree(m_pkTextures);
  m_pkPositions = nullptr;
  m_pkColors = nullptr;
  m_pkTextures = nullptr;
  m_usVertices = 0;
  m_usTextureSets = 0;
}

const NiPoint2* ScreenElementPool::Element::GetTexture(std::uint16_t vertex, std::uint16_t set) const {
  if (m_pkTextures == nullptr || vertex >= m_usVertices || set >= m_usTextureSets) return nullptr;
  return m_pkTextures + static_cast<std::size_t>(set) * m_usVertices + vertex;
}

ScreenElementPool::ScreenElementPool(std::uint32_t blockSize)
    : m_uiBlockSize(blockSize != 0 ? blockSize : kInitialBlockSize) {}

ScreenElementPool::~ScreenElementPool() {
  while (m_pkBlocks != nullptr) {
    Block* next = m_pkBlocks->m_pkNext;
    for (std::uint32_t i = 0; i < m_pkBlocks->m_uiRecords; ++i) m_pkBlocks->m_pkRecords[i].~Element();
    NiRawFree(m_pkBlocks->m_pkRecords);
    NiRawFree(m_pkBlocks);
    m_pkBlocks = next;
  }
}

ScreenElementPool::Element* ScreenElementPool::Get() {
  if (m_pkFree == nullptr) {
    auto* block = static_cast<Block*>(NiRawAlloc(sizeof(Block)));
    if (block == nullptr) return nullptr;
    block->m_pkRecords = static_cast<Element*>(NiRawAlloc(sizeof(Element) * m_uiBlockSize));
    if (block->m_pkRecords == nullptr) {
      NiRawFree(block);
      return nullptr;
    }
    block->m_uiRecords = m_uiBlockSize;
    // Blocks are chained in allocation order behind the first one.
    block->m_pkNext = nullptr;
    Block** tail = &m_pkBlocks;
    while (*tail != nullptr) tail = &(*tail)->m_pkNext;
    *tail = block;
    for (std::uint32_t i = m_uiBlockSize; i-- > 0;) {
      Element* record = new (&block->m_pkRecords[i]) Element;
      record->m_pkNextFree = m_pkFree;
      m_pkFree = record;
    }
    m_uiBlockSize *= 2;
  }
  Element* record = m_pkFree;
  m_pkFree = record->m_pkNextFree;
  record->m_pkNextFree = nullptr;
  ++m_uiOutstanding;
  return record;
}

void ScreenElementPool::Return(Element* element) {
  if (element == nullptr) return;
  element->FreeArrays();
  element->m_pkNextFree = m_pkFree;
  m_pkFree = element;
  if (m_uiOutstanding > 0) --m_uiOutstanding;
  if (m_bClosing && m_uiOutstanding == 0) {
    if (ms_pkPool == this) ms_pkPool = nullptr;
    delete this;
  }
}

std::uint32_t ScreenElementPool::GetBlockCount() const {
  std::uint32_t count = 0;
  for (const Block* block = m_pkBlocks; block != nullptr; block = block->m_pkNext) ++count;
  return count;
}

std::uint32_t ScreenElementPool::GetBlockRecords(std::uint32_t index) const {
  const Block* block = m_pkBlocks;
  for (; block != nullptr && index > 0; --index) block = block->m_pkNext;
  return block != nullptr ? block->m_uiRecords : 0;
}

std::uint32_t ScreenElementPool::GetFreeCount() const {
  std::uint32_t count = 0;
  for (const Element* record = m_pkFree; record != nullptr; record = record->m_pkNextFree) ++count;
  return count;
}

void ScreenElementPool::StartUp() {
  if (ms_pkPool == nullptr) {
    ms_pkPool = new ScreenElementPool;
  } else {
    // Started again before the records of the last run came back.
    ms_pkPool->m_bClosing = false;
  }
}

void ScreenElementPool::ShutDown() {
  if (ms_pkPool == nullptr) return;
  if (ms_pkPool->m_uiOutstanding != 0) {
    ms_pkPool->m_bClosing = true;
    return;
  }
  delete ms_pkPool;
  ms_pkPool = nullptr;
}

ScreenElementPool* ScreenElementPool::GetPool() {
  StartUp();
  return ms_pkPool;
}

void ScreenElementPool::ReturnToPool(Element* element) {
  if (element == nullptr) return;
  if (ms_pkPool != nullptr) {
    ms_pkPool->Return(element);
  } else {
    element->FreeArrays();
  }
}
