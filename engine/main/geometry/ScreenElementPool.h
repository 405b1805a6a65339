#pragma once
// The process-wide free list of screen-element records of the screen
// geometry data. When the free list is empty a block of records is
// allocated (kept for the final release), all of it goes onto the free
// list and the next block will be twice as large. The pool has no lock:
// screen geometry data is loaded and destroyed on one thread.
#include <cstdint>

#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint2.h"

class ScreenElementPool {
 public:
  // A 2D polygon of the screen geometry: positions (two floats each),
  // colours and `texture sets` blocks of coordinates per vertex.
  struct Element {
    std::uint16_t m_usVertices = 0;
    std::uint16_t m_usTextureSets = 0;
    NiPoint2* m_pkPositions = nullptr;
    NiColorA* m_pkColors = nullptr;
    NiPoint2* m_pkTextures = nullptr;
    Element* m_pkNextFree = nullptr;

    // Frees the arrays and empties the record.
    void FreeArrays();
    // The coordinate of texture set `set` at `vertex` (null out of range).
    const NiPoint2* GetTexture(std::uint16_t vertex, std::uint16_t set) const;
  };

  static constexpr std::uint32_t kInitialBlockSize = 8;

  explicit ScreenElementPool(std::uint32_t blockSize = kInitialBlockSize);
  ~ScreenElementPool();
  ScreenElementPool(const ScreenElementPool&) = delete;
  ScreenElementPool& operator=(const ScreenElementPool&) = delete;

  // An empty record (null when no block could be had).
  Element* Get();
  // Frees the record's arrays and puts it back on the free list.
  void Return(Element* element);

  std::uint32_t GetBlockCount() const;
  // Records of block `index` in allocation order (0 past the last).
  std::uint32_t GetBlockRecords(std::uint32_t index) const;
  std::uint32_t GetFreeCount() const;
  // Records handed out and not returned.
  std::uint32_t GetOutstandingCount() const { return m_uiOutstanding; }

  // The process-wide pool: created at library start-up (or at first use),
  // destroyed at shutdown. Records still held by screen geometry at
  // shutdown keep the pool alive until the last of them comes back.
  static void StartUp();
  static void ShutDown();
  static ScreenElementPool* GetPool();
  // Gives a record of the process-wide pool back (without starting one).
  static void ReturnToPool(Element* element);

 private:
  struct Block {
    Block* m_pkNext;
    std::uint32_t m_uiRecords;
    Element* m_pkRecords;
  };

  Block* m_pkBlocks = nullptr;
  Element* m_pkFree = nullptr;
  std::uint32_t m_uiBlockSize;
  std::uint32_t m_uiOutstanding = 0;
  // Shut down with records outstanding: deleted by the last return.
  bool m_bClosing = false;

  static ScreenElementPool* ms_pkPool;
};
