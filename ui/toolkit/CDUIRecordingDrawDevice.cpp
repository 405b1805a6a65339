#include "ui/toolkit/CDUIRecordingDrawDevice.h"

#include <string_view>

namespace {
DUIDrawCall Call(DUIDrawCall::Kind kind) {
  DUIDrawCall call;
  call.kind = kind;
  return call;
}
}  // namespace

void CDUIRecordingDrawDevice::Record(DUIDrawCall call) {
  if (m_bContentOnly && call.kind != DUIDrawCall::kSprite && call.kind != DUIDrawCall::kText) return;
  calls.push_back(std::move(call));
}

void* CDUIRecordingDrawDevice::CreateTexture(const char16_t* fileName, int* width, int* height) {
  if (fileName == nullptr || fileName[0] == 0 || m_Missing.count(fileName) != 0) return nullptr;
  if (width != nullptr) *width = m_nTextureWidth;
  if (height != nullptr) *height = m_nTextureHeight;
  ++liveTextures;
  return new Texture{fileName};
}

void CDUIRecordingDrawDevice::ReleaseTexture(void* texture) {
  if (texture == nullptr) return;
  --liveTextures;
  delete static_cast<Texture*>(texture);
}

void* CDUIRecordingDrawDevice::CreateFont(const char16_t*, int height, int) {
  ++liveFonts;
  return new Font{height};
}

void CDUIRecordingDrawDevice::ReleaseFont(void* font) {
  if (font == nullptr) return;
  --liveFonts;
  delete static_cast<Font*>(font);
}

DUIResult CDUIRecordingDrawDevice::CaptureState() {
  Record(Call(DUIDrawCall::kCaptureState));
  return kDUI_OK;
}

void CDUIRecordingDrawDevice::ApplyState() { Record(Call(DUIDrawCall::kApplyState)); }
void CDUIRecordingDrawDevice::BeginSprite() { Record(Call(DUIDrawCall::kBeginSprite)); }
void CDUIRecordingDrawDevice::EndSprite() { Record(Call(DUIDrawCall::kEndSprite)); }

DUIResult CDUIRecordingDrawDevice::DrawSprite(void* texture, const DUIRect& source,
                                              const DUIRect& destination, std::uint32_t color) {
  if (texture == nullptr) return kDUI_E_FAIL;
  DUIDrawCall call = Call(DUIDrawCall::kSprite);
  call.name = static_cast<Texture*>(texture)->name;
  call.source = source;
  call.destination = destination;
  call.color = color;
  Record(std::move(call));
  return kDUI_OK;
}

DUIResult CDUIRecordingDrawDevice::DrawText(void* font, const char16_t* text, int count,
                                            const DUIRect& rectangle, std::uint32_t format,
                                            std::uint32_t color) {
  if (font == nullptr || text == nullptr) return kDUI_E_FAIL;
  std::u16string_view view(text);
  if (count >= 0 && static_cast<std::size_t>(count) < view.size()) view = view.substr(0, count);
  DUIDrawCall call = Call(DUIDrawCall::kText);
  call.name = view;
  call.destination = rectangle;
  call.color = color;
  call.format = format;
  call.fontHeight = static_cast<Font*>(font)->height;
  Record(std::move(call));
  return kDUI_OK;
}

DUIResult CDUIRecordingDrawDevice::MeasureText(void* font, const char16_t* text, int count, std::uint32_t,
                                               DUIRect* rectangle) {
  if (font == nullptr || text == nullptr || rectangle == nullptr) return kDUI_E_FAIL;
  std::size_t length = std::u16string_view(text).size();
  if (count >= 0 && static_cast<std::size_t>(count) < length) length = static_cast<std::size_t>(count);
  if (!m_bTrailingBlanks)
    while (length > 0 && text[length - 1] == u' ') --length;
  const int height = static_cast<Font*>(font)->height;
  const int charWidth = (height + 1) / 2;
  rectangle->right = DUIClampedSum(rectangle->left, static_cast<std::int64_t>(length) * charWidth);
  rectangle->bottom = DUIClampedSum(rectangle->top, height);
  return kDUI_OK;
}

void CDUIRecordingDrawDevice::DrawRect(const DUIRect& rectangle, std::uint32_t color) {
  DUIDrawCall call = Call(DUIDrawCall::kRect);
  call.destination = rectangle;
  call.color = color;
  Record(std::move(call));
}

void CDUIRecordingDrawDevice::DrawLineStrip(const DUIPoint* points, int count, std::uint32_t color) {
  if (points == nullptr || count < 2) return;
  DUIDrawCall call = Call(DUIDrawCall::kLineStrip);
  call.destination = {points[0].x, points[0].y, points[1].x, points[1].y};
  call.format = static_cast<std::uint32_t>(count);
  call.color = color;
  Record(std::move(call));
}

void CDUIRecordingDrawDevice::SetScissor(const DUIRect* rectangle) {
  DUIDrawCall call = Call(DUIDrawCall::kScissor);
  if (rectangle != nullptr) call.destination = *rectangle;
  call.format = rectangle != nullptr ? 1u : 0u;
  Record(std::move(call));
}
