// Fuzz target: chat text from the network through the emoticon passes.
// The input is read as UTF-16 (little-endian pairs of bytes), at most 4096
// units, and goes through shortcut replacement, tag look-up and the
// look-up by group and number that its first units pick.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/NDataTable.h"
#include "ui/services/CDUIEmoticonTable.h"

namespace {
constexpr std::size_t kMaxUnits = 4096;

const CDUIEmoticonTable& Table() {
  static const CDUIEmoticonTable table = [] {
    const std::u16string text =
        u"\uFEFF<data>\r\n"
        u"shortcut\ttag\tflag\td0\td1\td2\td3\td4\tdesc\r\n"
        u":)\t{E105}\t1\t100\t110\t120\t130\t140\tsmile\r\n"
        u":(\t{E012}\t0\t1\t1\t1\t1\t1\tsad\r\n"
        u";p\t{E999}\t0\t1\t1\t1\t1\t1\ttongue\r\n"
        u":D\t{E1\t0\t1\t1\t1\t1\t1\tcut tag\r\n"
        u"\t{E000}\t0\t1\t1\t1\t1\t1\tempty shortcut\r\n"
        u"<end>\r\n";
    std::vector<std::uint8_t> bytes;
    for (char16_t c : text) {
      bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    NDataTable file;
    CDUIEmoticonTable t;
    if (file.OpenMemory(bytes.data(), bytes.size())) t.LoadTable(file);
    return t;
  }();
  return table;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size && text.size() < kMaxUnits; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  const CDUIEmoticonTable& table = Table();

  // Replacement in a buffer of the text's own size, and in a chat line's.
  for (std::size_t capacity : {text.size() + 1, static_cast<std::size_t>(kMaxUnits)}) {
    std::vector<char16_t> buffer(capacity, 0);
    for (std::size_t i = 0; i < text.size() && i + 1 < capacity; ++i) buffer[i] = text[i];
    table.ReplaceEmoticonShortcuts(buffer.data(), static_cast<int>(capacity));
  }
  // Every place that starts a tag, read as one.
  for (std::size_t at = text.find(u'{'); at != std::u16string::npos; at = text.find(u'{', at + 1))
    table.FindEmoticonByTag(std::u16string_view(text).substr(at, 6));
  table.FindEmoticonByTag(text);
  if (text.size() >= 2) {
    char16_t shortcut[8];
    table.GetEmoticon(static_cast<std::int16_t>(text[0]), static_cast<std::int16_t>(text[1]), shortcut, 8);
  }
  return 0;
}
