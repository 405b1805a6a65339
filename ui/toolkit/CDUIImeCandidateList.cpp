#include "ui/toolkit/CDUIImeCandidateList.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/LittleEndian.h"

char16_t CDUIImeCandidateList::s_Entries[kEntries][kEntrySize] = {};
std::int32_t CDUIImeCandidateList::s_nHighlightStart = 0;
std::int32_t CDUIImeCandidateList::s_nHighlightLength = 0;
std::uint32_t CDUIImeCandidateList::s_nCount = 0;
std::uint32_t CDUIImeCandidateList::s_nSelection = kNone;
std::uint32_t CDUIImeCandidateList::s_nPageSize = 0;
std::int32_t CDUIImeCandidateList::s_nReadingError = -1;
bool CDUIImeCandidateList::s_bShown = false;
DUIRect CDUIImeCandidateList::s_rcWindow;
char16_t CDUIImeCandidateList::s_HorizontalReading[kReadingSize] = {};

namespace {

constexpr std::size_t kHeaderBytes = 24;

int Length(const char16_t* text, int limit) {
  int n = 0;
  while (n < limit && text[n] != 0) ++n;
  return n;
}

}  // namespace

void CDUIImeCandidateList::ClearEntries() {
  for (auto& entry : s_Entries) entry[0] = 0;
}

CDUITextBuffer& CDUIImeCandidateList::Row() {
  static CDUITextBuffer row;
  return row;
}

bool CDUIImeCandidateList::ReadBlock(const std::uint8_t* block, std::size_t size, DUICandidatePage* page) {
  if (block == nullptr || size < kHeaderBytes || page == nullptr) return false;
  page->count = platform::le::ReadU32(block + 8);
  page->selection = platform::le::ReadU32(block + 12);
  page->pageStart = platform::le::ReadU32(block + 16);
  page->pageSize = platform::le::ReadU32(block + 20);
  return true;
}

void CDUIImeCandidateList::FillEntries(const std::uint8_t* block, std::size_t size, std::uint32_t pageStart,
                                       std::uint32_t pageSize, bool vertical) {
  ClearEntries();
  DUICandidatePage page;
  if (!ReadBlock(block, size, &page)) return;
  // The offsets the block really holds.
  const std::size_t offsets = std::min<std::size_t>(page.count, (size - kHeaderBytes) / 4);
  for (std::uint32_t j = 0; j < pageSize && j < static_cast<std::uint32_t>(kEntries); ++j) {
    std::u16string entry(1, static_cast<char16_t>(u'0' + (j + 1) % 10));
    if (vertical) entry.push_back(u' ');
    const std::size_t index = static_cast<std::size_t>(pageStart) + j;
    if (index < offsets) {
      const std::size_t offset = platform::le::ReadU32(block + kHeaderBytes + 4 * index);
      for (std::size_t at = offset; at + 1 < size && at >= kHeaderBytes && entry.size() < kEntrySize;
           at += 2) {
        const auto c = static_cast<char16_t>(platform::le::ReadU16(block + at));
        if (c == 0) break;
        entry.push_back(c);
      }
    }
    if (!vertical) entry.push_back(u' ');
    const std::size_t n = std::min<std::size_t>(entry.size(), kEntrySize - 1);
    std::memcpy(s_Entries[j], entry.data(), n * sizeof(char16_t));
    s_Entries[j][n] = 0;
  }
}

void CDUIImeCandidateList::BuildRow() {
  std::u16string row;
  s_nHighlightStart = 0;
  s_nHighlightLength = 0;
  for (std::uint32_t i = 0; i < s_nCount && i < static_cast<std::uint32_t>(kEntries); ++i) {
    // "%s " with each piece at most 31 characters.
    std::u16string piece(s_Entries[i], static_cast<std::size_t>(Length(s_Entries[i], 30)));
    piece.push_back(u' ');
    if (row.size() + piece.size() > 255) break;
    if (i == s_nSelection) {
      s_nHighlightStart = static_cast<std::int32_t>(row.size());
      s_nHighlightLength = static_cast<std::int32_t>(piece.size()) - 1;
    }
    row += piece;
  }
  if (!row.empty()) row.pop_back();
  Row().SetText(row.c_str());
}

void CDUIImeCandidateList::BuildReadingString() {
  int length = 0;
  s_nReadingError = -1;
  for (std::uint32_t i = 0; i < s_nCount && i < static_cast<std::uint32_t>(kEntries); ++i) {
    if (i == s_nSelection) s_nReadingError = length;
    for (int k = 0; s_Entries[i][k] != 0 && length < kReadingSize - 1; ++k)
      s_HorizontalReading[length++] = s_Entries[i][k];
  }
  s_HorizontalReading[length] = 0;
}
