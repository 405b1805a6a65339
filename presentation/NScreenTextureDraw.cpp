#include "presentation/NScreenTextureDraw.h"

#include <cstdio>

#include "platform/LittleEndian.h"

NScreenTextureDraw::Slot* NScreenTextureDraw::At(int slot) {
  return slot >= 0 && slot < kSlotCount ? &m_Slots[static_cast<std::size_t>(slot)] : nullptr;
}

const NScreenTextureDraw::Slot* NScreenTextureDraw::GetSlot(int slot) const {
  return slot >= 0 && slot < kSlotCount ? &m_Slots[static_cast<std::size_t>(slot)] : nullptr;
}

bool NScreenTextureDraw::ReadTgaSize(const std::uint8_t* bytes, std::size_t size, std::int32_t& width,
                                     std::int32_t& height) {
  if (bytes == nullptr || size < 18) return false;
  const std::uint8_t type = bytes[2];
  if (type != 2 && type != 3 && type != 10 && type != 11) return false;
  width = platform::le::ReadU16(bytes + 12);
  height = platform::le::ReadU16(bytes + 14);
  return true;
}

bool NScreenTextureDraw::LoadTexture(int slot, const std::string& path) {
  Slot* s = At(slot);
  if (s == nullptr) return false;
  *s = Slot{};
  s->path = path;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return true;
  std::uint8_t header[18] = {};
  const std::size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  std::int32_t w = 0;
  std::int32_t h = 0;
  if (ReadTgaSize(header, got, w, h)) {
    s->width = w;
    s->height = h;
  }
  return true;
}

bool NScreenTextureDraw::Show(int slot, std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height) {
  Slot* s = At(slot);
  if (s == nullptr) return false;
  s->shown = true;
  s->x = x;
  s->y = y;
  s->drawWidth = width;
  s->drawHeight = height;
  return true;
}

void NScreenTextureDraw::MarkForDraw(int slot) {
  if (Slot* s = At(slot)) s->drawMarked = true;
}

bool NScreenTextureDraw::IsShown(int slot) const {
  const Slot* s = GetSlot(slot);
  return s != nullptr && s->shown;
}

void NScreenTextureDraw::Release(int slot) {
  Slot* s = At(slot);
  if (s == nullptr) return;
  s->shown = false;
  s->drawMarked = false;
  s->alpha = 1.0f;
}

void NScreenTextureDraw::SetAlpha(int slot, float alpha) {
  if (Slot* s = At(slot)) s->alpha = alpha;
}

float NScreenTextureDraw::GetAlpha(int slot) const {
  const Slot* s = GetSlot(slot);
  return s != nullptr ? s->alpha : 0.0f;
}

bool NScreenTextureDraw::GetTextureSize(int slot, std::int32_t& width, std::int32_t& height) const {
  const Slot* s = GetSlot(slot);
  if (s == nullptr) return false;
  width = s->width;
  height = s->height;
  return true;
}
