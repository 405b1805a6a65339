#pragma once
// A memory group of a scene file: one block, sized in the file, out of
// which the objects of a load carve their arrays (legacy geometry data)
// instead of allocating each one. The group lives while the stream that
// read it holds it or while any array carved from it is in use; the last of
// them frees it.
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiObjectGroup : public NiMemObject {
 public:
  explicit NiObjectGroup(std::uint32_t size);
  ~NiObjectGroup();
  NiObjectGroup(const NiObjectGroup&) = delete;
  NiObjectGroup& operator=(const NiObjectGroup&) = delete;

  std::uint32_t GetSize() const { return m_uiSize; }
  void SetSize(std::uint32_t size) { m_uiSize = size; }
  // Carved arrays and objects holding the group.
  std::uint32_t GetRefCount() const { return m_uiRefCount; }
  // An object that keeps the group holds one use.
  void AddRef() { ++m_uiRefCount; }
  void* GetBlock() const { return m_pvBlock; }
  std::uint32_t GetFreeBytes() const;

  // `bytes` from the block (4-byte aligned), or null when they do not fit
  // (the caller then allocates on its own).
  void* Allocate(std::uint32_t bytes);
  // Gives back one carved array or one holder's use; the group is
  // destroyed when it is the last one and the stream let go of the group.
  void Release();
  // The stream lets go of the group; destroys it when nothing is carved.
  void Abandon();

 private:
  std::uint32_t m_uiSize;
  void* m_pvBlock = nullptr;
  unsigned char* m_pucFree = nullptr;
  std::uint32_t m_uiRefCount = 0;
  bool m_bAbandoned = false;
};
