#pragma once
// One localised text table (.ntx): UTF-16LE lines of TAB-separated cells,
// the key in the first cell and the text in a chosen column. The texts stay
// in the table's own buffer and are returned by pointer.
//
// A table in shared mode puts its entries into the one process-wide store
// and marks its keys with its own tag character (A, B, C... in the order in
// which tables attach), so several tables can hold the same key.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "support/NTextStore.h"

class NTextManagerA {
 public:
  explicit NTextManagerA(bool shared);
  ~NTextManagerA();
  NTextManagerA(const NTextManagerA&) = delete;
  NTextManagerA& operator=(const NTextManagerA&) = delete;

  // Creates the shared store once; later calls do nothing.
  static void InitShared(int bucketCount, int nodeCount, int keyLength);
  static NTextStore* SharedStore();

  // Shared mode: joins the shared store (false while it does not exist).
  bool Attach();
  // Shared mode: attaches; otherwise creates the table's own store.
  void Init(int bucketCount, int nodeCount);

  // Reads a table file; false without a store, when the file cannot be read,
  // or when this table already holds a loaded file.
  bool Load(std::u16string_view path, int textColumn);
  bool Load(std::string_view path, int textColumn);
  bool LoadMemory(const void* data, std::size_t size, int textColumn);

  // The text of the key, or null (Find) / an empty text (GetText).
  const char16_t* Find(std::u16string_view key) const;
  const char16_t* GetText(std::u16string_view key) const;

  bool IsShared() const { return shared_; }
  char16_t Tag() const { return tag_; }
  NTextStore* Store() const { return store_; }

 private:
  bool Parse(std::unique_ptr<char16_t[]> work, std::size_t size, int textColumn);
  void StoreText(std::u16string_view key, const char16_t* cell, std::size_t length, std::size_t& writePos);
  std::size_t ComposeKey(std::u16string_view key, char16_t* out) const;

  std::unique_ptr<char16_t[]> texts_;
  NTextStore* store_ = nullptr;
  bool ownsStore_ = false;
  bool shared_;
  char16_t tag_ = 0;
};
