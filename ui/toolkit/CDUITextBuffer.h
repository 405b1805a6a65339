#pragma once
// A growable UTF-16 text of at most 65535 characters (terminator included)
// with a cached text analysis that gives word stops and the x position of a
// character edge in the shaped text. The analysis is redone lazily after
// every change; without the analysis library the text works, with no word
// stops and no shaping.
#include <cstdint>

#include "ui/toolkit/DUIResult.h"

struct CDUIFontNode;

class CDUITextBuffer {
 public:
  static constexpr int kMaxCapacity = 65535;

  explicit CDUITextBuffer(int initialSize = 0);
  ~CDUITextBuffer();
  CDUITextBuffer(const CDUITextBuffer&) = delete;
  CDUITextBuffer& operator=(const CDUITextBuffer&) = delete;

  // Doubles the room (256 from nothing), or makes it twice `size` when that
  // is more; at most 65535. False when already at 65535, when the size would
  // not grow (0 from nothing) or out of memory.
  bool Grow(int size = -1);
  int GetLength() const;
  int GetCapacity() const { return m_nCapacity; }
  // Never null: an empty text while nothing is allocated.
  const char16_t* GetText() const { return m_pText != nullptr ? m_pText : u""; }
  // Writable; the caller keeps the index within 0..length.
  char16_t& CharAt(int index);
  void Clear();
  bool SetText(const char16_t* text);
  bool InsertChar(int index, char16_t character);
  bool RemoveChar(int index);
  // count -1: the whole text; a count beyond the text's end stops there.
  bool InsertText(int index, const char16_t* text, int count);
  // Removes `count` characters from `index` (clamped to the text).
  bool RemoveText(int index, int count);
  void SetFont(CDUIFontNode* font);
  CDUIFontNode* GetFont() const { return m_pFont; }

  DUIResult CharToX(int position, bool trailing, int* x);
  void PrevWordStop(int position, int* result);
  void NextWordStop(int position, int* result);

  static void LoadScriptLibrary();
  static void UnloadScriptLibrary();

 private:
  DUIResult Analyse();

  char16_t* m_pText = nullptr;
  std::int32_t m_nCapacity = 0;
  CDUIFontNode* m_pFont = nullptr;
  bool m_bAnalyseRequired = true;
  // The position of the first terminator; -1 until counted.
  mutable std::int32_t m_nLength = -1;
  void* m_Analysis = nullptr;
};
