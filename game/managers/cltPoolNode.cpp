#include "game/managers/cltPoolNode.h"

#include <cstring>

cltPoolNode::cltPoolNode(int capacity) {
  if (capacity > 0) buffer_ = std::make_unique<cltPoolBuffer>(capacity);
}

cltPoolNode::~cltPoolNode() = default;

void cltPoolNode::SetData(const void* bytes, int length) {
  if (!buffer_) return;
  if (length < 0) length = 0;
  if (length > buffer_->Capacity()) length = buffer_->Capacity();
  if (length > 0 && bytes != nullptr) std::memcpy(buffer_->Data(), bytes, static_cast<std::size_t>(length));
  buffer_->length = length;
}

void cltPoolNode::GetData(void* destination, int* length) const {
  const int used = buffer_ ? buffer_->length : 0;
  if (used > 0 && destination != nullptr)
    std::memcpy(destination, buffer_->Data(), static_cast<std::size_t>(used));
  if (length != nullptr) *length = used;
}

std::uint8_t* cltPoolNode::GetBuffer() { return buffer_ ? buffer_->Data() : nullptr; }

void cltPoolNode::Reset() {
  next = nullptr;
  previous = nullptr;
  if (buffer_) {
    if (buffer_->length > 0) std::memset(buffer_->Data(), 0, static_cast<std::size_t>(buffer_->length));
    buffer_->length = 0;
  }
}
