#pragma once
// Small text helpers of the game-data loaders: bounded copies into fixed
// buffers, exact and case-blind comparisons, and data paths below a root.
#include <cstddef>
#include <string>

// Copies at most capacity - 1 characters and terminates; a null source
// gives an empty text. Nothing happens for a capacity of 0.
void CopyWideText(char16_t* destination, std::size_t capacity, const char16_t* source);
void CopyNarrowText(char* destination, std::size_t capacity, const char* source);

template <std::size_t N>
void CopyWideText(char16_t (&destination)[N], const char16_t* source) {
  CopyWideText(destination, N, source);
}
template <std::size_t N>
void CopyNarrowText(char (&destination)[N], const char* source) {
  CopyNarrowText(destination, N, source);
}

// Exact comparisons; a null text equals nothing.
bool WideEquals(const char16_t* a, const char16_t* b);
bool NarrowEquals(const char* a, const char* b);
// Comparison without regard to the case of the ASCII letters.
bool WideEqualsNoCase(const char16_t* a, const char16_t* b);

// The relative data path below the root folder (the path itself when the
// root is empty).
std::string JoinDataPath(const std::string& root, const std::string& relative);

// 8-bit text of the system code page as UTF-16 (empty for null).
std::u16string NarrowToWide(const char* text);
