#pragma once
// The candidate list or reading string shown beside a composition, shared
// by every input-method edit box: up to ten entries, the one-row text of
// the horizontal layout with its highlighted part, the selection, the page
// size, the reading's error index and the window's place (for mouse hits).
#include <cstddef>
#include <cstdint>

#include "ui/toolkit/CDUITextBuffer.h"
#include "ui/toolkit/DUIRect.h"

// What a CANDIDATELIST block holds for one page.
struct DUICandidatePage {
  std::uint32_t count = 0;
  std::uint32_t selection = 0;
  std::uint32_t pageStart = 0;
  std::uint32_t pageSize = 0;
};

class CDUIImeCandidateList {
 public:
  static constexpr int kEntries = 10;
  static constexpr int kEntrySize = 256;
  static constexpr int kReadingSize = 32;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  static void ClearEntries();
  static CDUITextBuffer& Row();

  // Reads a CANDIDATELIST block (u32 size, style, count, selection, page
  // start, page size, then one u32 offset per candidate to its terminated
  // UTF-16 text): the header into `page`, and the entries of the page from
  // `pageStart`, each "digit[ ]text[ ]" as the layout asks. False for a
  // block too short for its header. Offsets and texts outside the block
  // give empty candidates.
  static bool ReadBlock(const std::uint8_t* block, std::size_t size, DUICandidatePage* page);
  // Rebuilds the entries of the page that starts at `pageStart` from the block.
  static void FillEntries(const std::uint8_t* block, std::size_t size, std::uint32_t pageStart,
                          std::uint32_t pageSize, bool vertical);
  // The one-row text of the horizontal layout, with the selected entry's
  // place as the highlight.
  static void BuildRow();
  // The horizontal reading string from the entries (31 characters at
  // most); the reading error becomes its length before the selected entry.
  static void BuildReadingString();

  static char16_t s_Entries[kEntries][kEntrySize];
  static std::int32_t s_nHighlightStart;
  static std::int32_t s_nHighlightLength;
  static std::uint32_t s_nCount;
  static std::uint32_t s_nSelection;
  static std::uint32_t s_nPageSize;
  static std::int32_t s_nReadingError;
  static bool s_bShown;
  static DUIRect s_rcWindow;
  static char16_t s_HorizontalReading[kReadingSize];
};
