#pragma once
// One file attachment: the file's base name and its content as base64 lines,
// ready to be written into a mail part.
#include <string>
#include <string_view>

class CSMTPAttachment {
 public:
  // Reads the whole file and encodes it. On failure (missing, unreadable or
  // too large to hold) the attachment has no encoded text and keeps its names.
  bool LoadFile(std::string_view path);

  std::string GetFileName() const { return fileName_; }
  std::string GetTitle() const { return title_; }
  // Base64 lines, each ending in CR LF; empty when nothing is loaded.
  const std::string& EncodedText() const { return encoded_; }

 private:
  std::string fileName_;  // base name with extension, no folder
  std::string title_;     // the same base name
  std::string encoded_;
};
