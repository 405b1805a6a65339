#pragma once
// The engine's mutable 8-bit text value. Copies share one block; a shared
// block is copied only when one of its owners writes. The block, from the
// engine's raw allocator, starts with a 12-byte header (capacity in bytes
// with the header, use count, text length), followed by the terminated
// text; the value points at the text. Use counts are atomic, so copies may
// be taken and released on several threads; the text itself is not guarded.
#include <cstdarg>
#include <cstdint>

class NiFixedString;

class NiCowString {
 public:
  static constexpr std::uint32_t kHeaderSize = 12;

  NiCowString() = default;
  NiCowString(const char* text);  // a copy; null gives the null string
  explicit NiCowString(const NiFixedString& text);
  NiCowString(const NiCowString& other);  // shares the block
  NiCowString(NiCowString&& other) noexcept : m_pcText(other.m_pcText) { other.m_pcText = nullptr; }
  ~NiCowString() { Release(); }

  // An empty text in a block sized for `capacity` bytes.
  static NiCowString WithCapacity(std::int32_t capacity);

  NiCowString& operator=(const NiCowString& other) {
    Assign(other);
    return *this;
  }
  NiCowString& operator=(NiCowString&& other) noexcept;
  NiCowString& operator=(const char* text) {
    AssignText(text);
    return *this;
  }

  void Assign(const NiCowString& other);
  void AssignText(const char* text);
  void Release();
  // Copies the text into a block of its own when the block is shared (or
  // always, with force).
  void Unshare(bool force = false);

  operator const char*() const { return m_pcText; }
  const char* GetText() const { return m_pcText; }
  std::uint32_t Length() const;
  bool IsEmpty() const { return Length() == 0; }
  char GetAt(std::uint32_t index) const;
  std::uint32_t GetCapacity() const;  // bytes of the block, header included
  std::uint32_t GetUseCount() const;

  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;
  bool EqualsNoCase(const char* text) const;
  bool ContainsNoCase(const char* text) const;
  bool Contains(const char* text) const;
  std::int32_t Find(char c, std::uint32_t start = 0) const;
  std::int32_t FindReverse(char c) const;
  NiCowString Mid(std::uint32_t begin, std::uint32_t end) const;
  NiCowString Left(std::uint32_t count) const;
  bool ToFloat(float& value) const;
  bool ToInt(std::int32_t& value) const;

  // True when a new block was needed for `extra` more bytes.
  bool Reserve(std::uint32_t extra);
  void Append(const char* text);
  void AppendChar(char c);
  NiCowString& operator+=(const char* text) {
    Append(text);
    return *this;
  }
  NiCowString& operator+=(const NiCowString& text) {
    Append(text.m_pcText);
    return *this;
  }
  NiCowString& operator+=(char c) {
    AppendChar(c);
    return *this;
  }
  void ToLower();
  void Replace(const char* pattern, const char* replacement);
  void Format(const char* format, ...);
  void FormatArguments(const char* format, va_list arguments);
  void FromInt(std::int32_t value);
  // "%f", with a decimal point whatever the locale.
  void FromFloat(float value);
  // Takes the length from the text after the buffer was written directly.
  void UpdateLength();

  // The block size for a text of `length` bytes.
  static std::uint32_t BlockSizeFor(std::uint32_t length);

 private:
  static char* NewBlock(std::uint32_t blockSize);
  static void AddUse(char* text);
  static void DropUse(char* text);
  void SetLength(std::uint32_t length);
  void AppendBytes(const char* text, std::uint32_t count);

  char* m_pcText = nullptr;
};

NiCowString operator+(const NiCowString& left, char right);
NiCowString operator+(const NiCowString& left, const NiCowString& right);
NiCowString operator+(const NiCowString& left, const char* right);
