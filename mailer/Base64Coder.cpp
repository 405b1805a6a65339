#include "mailer/Base64Coder.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void AppendGroup(std::string& out, const std::uint8_t* in) {
  const std::uint32_t bits = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
  out.push_back(kAlphabet[(bits >> 18) & 63]);
  out.push_back(kAlphabet[(bits >> 12) & 63]);
  out.push_back(kAlphabet[(bits >> 6) & 63]);
  out.push_back(kAlphabet[bits & 63]);
}

// The last one or two bytes: two or three characters, then the padding.
void AppendTail(std::string& out, const std::uint8_t* in, std::size_t count, bool pad) {
  const std::uint32_t bits = (std::uint32_t{in[0]} << 16) | (count > 1 ? std::uint32_t{in[1]} << 8 : 0);
  out.push_back(kAlphabet[(bits >> 18) & 63]);
  out.push_back(kAlphabet[(bits >> 12) & 63]);
  if (count > 1) out.push_back(kAlphabet[(bits >> 6) & 63]);
  if (pad) out.append(count > 1 ? "=" : "==");
}

}  // namespace

std::string Base64Coder::Encode(const std::uint8_t* data, std::size_t size, unsigned flags) {
  const bool breakLines = (flags & kNoLineBreaks) == 0;
  const bool pad = (flags & kNoPadding) == 0;
  const std::size_t groups = size / 3;
  const std::size_t tail = size % 3;
  std::string out;
  out.reserve((groups + 1) * 4 + (breakLines ? (groups / kGroupsPerLine + 1) * 2 : 0));
  for (std::size_t g = 0; g < groups; ++g) {
    if (breakLines && g > 0 && g % kGroupsPerLine == 0) out.append("\r\n");
    AppendGroup(out, data + g * 3);
  }
  if (tail != 0) {
    if (breakLines && groups > 0 && groups % kGroupsPerLine == 0) out.append("\r\n");
    AppendTail(out, data + groups * 3, tail, pad);
  }
  return out;
}

std::string Base64Coder::EncodeLines(const std::uint8_t* data, std::size_t size) {
  const std::size_t groups = size / 3;
  const std::size_t tail = size % 3;
  std::string out;
  out.reserve((groups + 1) * 4 + (groups / kGroupsPerLine + 2) * 2);
  for (std::size_t g = 0; g < groups; ++g) {
    AppendGroup(out, data + g * 3);
    if ((g + 1) % kGroupsPerLine == 0) out.append("\r\n");
  }
  if (tail != 0) AppendTail(out, data + groups * 3, tail, true);
  out.append("\r\n");
  return out;
}
