#include "presentation/cltClientConfig.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool cltClientConfig::Load(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::vector<char> bytes;
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() < (1u << 20)) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  Parse(bytes.data(), bytes.size());
  return true;
}

void cltClientConfig::Parse(const char* text, std::size_t size) {
  if (text == nullptr) return;
  std::size_t pos = 0;
  while (pos < size) {
    std::size_t end = pos;
    while (end < size && text[end] != '\n') ++end;
    // One line: "key:" then up to three integers.
    std::size_t i = pos;
    while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t keyStart = i;
    while (i < end && text[i] != ':' && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
    if (i < end && text[i] == ':') {
      const std::string key = Lower(std::string(text + keyStart, i - keyStart + 1));
      ++i;
      std::int32_t values[3] = {0, 0, 0};
      int count = 0;
      while (count < 3) {
        while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
        bool negative = false;
        if (i < end && text[i] == '-') {
          negative = true;
          ++i;
        }
        if (i >= end || !std::isdigit(static_cast<unsigned char>(text[i]))) break;
        std::int64_t v = 0;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) {
          if (v < 100000000) v = v * 10 + (text[i] - '0');
          ++i;
        }
        values[count++] = static_cast<std::int32_t>(negative ? -v : v);
      }
      if (count > 0) SetOption(key, values, count);
    }
    pos = end + 1;
  }
}

void cltClientConfig::SetOption(const std::string& key, const std::int32_t* values, int count) {
  if (key == "effectsound:") {
    m_uEffectSound = values[0] != 0 ? 1 : 0;
    if (count > 1) m_iEffectVolume = values[1];
  } else if (key == "fullscreenmode:") {
    m_bFullScreen = values[0] != 0;
  } else if (key == "resolution:" && count >= 2) {
    m_iWidth = values[0];
    m_iHeight = values[1];
  } else if (key == "frontserver:") {
    m_iFrontServer = values[0];
  } else if (key == "windowpos:" && count >= 2) {
    m_iLeft = values[0];
    m_iTop = values[1];
  }
}

void cltClientConfig::CheckResolution(const std::function<bool(std::int32_t, std::int32_t)>& offered) {
  if (m_iWidth > 0 && m_iHeight > 0 && offered && offered(m_iWidth, m_iHeight)) return;
  m_iWidth = 1024;
  m_iHeight = 768;
}
