#pragma once
// Expands block-compressed pixel data (DXT1, DXT3, DXT5) into RGBA32 with
// the same level and face counts. One expander serves one call at a time:
// the read position and the destination stride are set per call, and the
// block routines are chosen by the source format.
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiPixelData;

class DxtBlockExpander : public NiMemObject {
 public:
  DxtBlockExpander();

  // A new RGBA32 pixel-data object (no uses yet), or null for a format that
  // is not block-compressed, a source without pixels, or no memory.
  NiPixelData* ExpandToRgba(const NiPixelData& source);

  // Expands one level of w by h pixels from `blocks` (ceil(w/4) * ceil(h/4)
  // blocks in order) into `out`, 4 * w bytes a row. `format` is the source's
  // format code (4, 5 or 6); false for any other.
  bool ExpandLevel(std::uint32_t format, const std::uint8_t* blocks, std::uint32_t width,
                   std::uint32_t height, std::uint8_t* out);

  // The 4-bit alpha table: entry b holds (low nibble * 17, high nibble * 17).
  const std::uint8_t* GetNibbleTable() const { return m_aucNibbles; }

 private:
  // A 4 by 4 block as RGBA32 pixels, row after row.
  using Block = std::uint32_t[16];

  void ExplicitAlpha(Block& block);
  void InterpolatedAlpha(Block& block);
  // Colour routines; the four-colour one keeps each pixel's alpha.
  void FourColors(Block& block);
  void Dxt1Colors(Block& block);
  template <std::uint32_t Format>
  void ExpandBlocks(std::uint32_t width, std::uint32_t height, std::uint8_t* out);

  const std::uint8_t* m_pucSource = nullptr;
  std::uint32_t m_uiDestStride = 0;
  std::uint8_t m_aucNibbles[512];
};
