#pragma once
// A byte buffer of fixed capacity carried by a pool node.
#include <cstdint>
#include <memory>

class cltPoolBuffer {
 public:
  explicit cltPoolBuffer(int capacity);

  std::uint8_t* Data() { return data_.get(); }
  const std::uint8_t* Data() const { return data_.get(); }
  int Capacity() const { return capacity_; }
  int length = 0;  // bytes in use

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  int capacity_ = 0;
};
