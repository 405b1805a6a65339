#pragma once
// The colour table of palettised pixel data: a number of 32-bit entries
// (red, green, blue and a fourth byte that is alpha when the palette has
// alpha). Every live palette is linked into one process-wide list guarded by
// a recursive lock, and the current renderer is told when a palette gets new
// entries (NiTextureRendererInterface::PaletteChanged).
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiPalette : public NiObject {
  NiDeclareType

      public : struct PaletteEntry {
    std::uint8_t m_ucRed;
    std::uint8_t m_ucGreen;
    std::uint8_t m_ucBlue;
    std::uint8_t m_ucAlpha;
  };

  // The renderer's own data about a palette, owned by the palette.
  class RendererData {
   public:
    virtual ~RendererData() = default;
  };

  // No alpha and no entries.
  NiPalette();
  // `count` entries copied from `entries` (none when null).
  NiPalette(bool hasAlpha, std::uint32_t count, const PaletteEntry* entries);
  NiPalette(const NiPalette& other);
  ~NiPalette() override;

  // Takes over the other palette's alpha switch and entries.
  NiPalette& Assign(const NiPalette& other);
  NiPalette& operator=(const NiPalette& other) { return Assign(other); }

  bool GetHasAlpha() const { return m_bAlpha; }
  void SetHasAlpha(bool alpha) { m_bAlpha = alpha; }
  std::uint32_t GetNumEntries() const { return m_uiEntries; }
  const PaletteEntry* GetEntries() const { return m_pkPalette; }
  PaletteEntry* GetEntries() { return m_pkPalette; }
  std::uint32_t GetRevisionID() const { return m_uiRevisionID; }
  void MarkAsChanged() { m_uiRevisionID = 1; }
  RendererData* GetRendererData() const { return m_pkRendererData; }
  void SetRendererData(RendererData* data);

  // Has alpha (one byte), the entry count and the entries.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

  // The global list of live palettes (for the renderer's use and tests).
  static NiPalette* GetListHead();
  static NiPalette* GetListTail();
  NiPalette* GetListNext() const { return m_pkNext; }

 private:
  // Replaces the entry array by one of `count` entries (contents undefined);
  // false when it cannot be had (the palette is then left empty).
  bool ResizeEntries(std::uint32_t count);
  void AddToList();
  void RemoveFromList();
  static void NotifyRenderer(NiPalette* palette);

  bool m_bAlpha = false;
  std::uint32_t m_uiEntries = 0;
  std::uint32_t m_uiRevisionID = 1;
  PaletteEntry* m_pkPalette = nullptr;
  RendererData* m_pkRendererData = nullptr;
  NiPalette* m_pkPrev = nullptr;
  NiPalette* m_pkNext = nullptr;
};

using NiPalettePtr = NiPointer<NiPalette>;
