#pragma once
// A node of the pooled lists; classes derive from it to add their record
// fields. A node may carry a byte buffer of fixed capacity.
#include <memory>

#include "game/managers/cltPoolBuffer.h"

class cltPoolNode {
 public:
  // Capacity 0: no buffer.
  explicit cltPoolNode(int capacity = 0);
  virtual ~cltPoolNode();
  cltPoolNode(const cltPoolNode&) = delete;
  cltPoolNode& operator=(const cltPoolNode&) = delete;

  // Copies the bytes into the buffer; at most its capacity is taken.
  void SetData(const void* bytes, int length);
  // Copies the used bytes out and reports their number.
  void GetData(void* destination, int* length) const;
  std::uint8_t* GetBuffer();
  // Clears the links and empties the buffer (used bytes zeroed).
  void Reset();

  cltPoolNode* next = nullptr;
  cltPoolNode* previous = nullptr;

 private:
  std::unique_ptr<cltPoolBuffer> buffer_;
};
