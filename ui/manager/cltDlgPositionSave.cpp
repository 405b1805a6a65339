#include "ui/manager/cltDlgPositionSave.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/FileSystem.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"

namespace {
constexpr float kReferenceWidth = 1024.0f;
constexpr float kReferenceHeight = 768.0f;
constexpr std::size_t kLineLength = 127;

bool ValidId(int id) { return id >= 1 && id <= 1624; }

// The lines of a text file as the store reads them: at most 127 characters
// at a time, the line break (and a carriage return before it) dropped.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::uint8_t>& bytes) : m_Bytes(bytes) {}
  bool AtEnd() const { return m_nAt >= m_Bytes.size(); }
  std::string Next() {
    std::string line;
    while (m_nAt < m_Bytes.size() && line.size() < kLineLength) {
      const char c = static_cast<char>(m_Bytes[m_nAt++]);
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      line.push_back(c);
    }
    return line;
  }

 private:
  const std::vector<std::uint8_t>& m_Bytes;
  std::size_t m_nAt = 0;
};

void CopyName(char* to, std::size_t capacity, const char* from) {
  std::size_t n = 0;
  for (; n + 1 < capacity && from[n] != 0; ++n) to[n] = from[n];
  to[n] = 0;
}

CDUIDialog* FindWindow(int dialogId, bool createOnDemand) {
  if (createOnDemand && DUIServices::s_pClient != nullptr) return DUIServices::s_pClient->GetDialog(dialogId);
  return DUIServices::s_pManager != nullptr ? DUIServices::s_pManager->GetDialogById(dialogId) : nullptr;
}
}  // namespace

cltDlgPositionSave::cltDlgPositionSave(RememberedDialogName* table, std::string nameFile,
                                       std::string positionFile)
    : m_pTable(table), m_strNameFile(std::move(nameFile)), m_strPositionFile(std::move(positionFile)) {
  for (DlgPositionEntry& entry : m_ById) entry.m_szName[0] = ' ';
  Load();
}

void cltDlgPositionSave::ScreenSize(int* width, int* height) const {
  IDUIClient* client = DUIServices::s_pClient;
  *width = client != nullptr ? client->GetScreenWidth() : static_cast<int>(kReferenceWidth);
  *height = client != nullptr ? client->GetScreenHeight() : static_cast<int>(kReferenceHeight);
}

void cltDlgPositionSave::Scale(float* scaleX, float* scaleY) const {
  int width = 0;
  int height = 0;
  ScreenSize(&width, &height);
  *scaleX = static_cast<float>(width) / kReferenceWidth;
  *scaleY = static_cast<float>(height) / kReferenceHeight;
}

void cltDlgPositionSave::Load() {
  std::vector<std::uint8_t> names;
  std::vector<std::uint8_t> positions;
  // Both files or neither: a missing one leaves every window without a place.
  if (!platform::ReadWholeFile(m_strNameFile, names) ||
      !platform::ReadWholeFile(m_strPositionFile, positions)) {
    names.clear();
    positions.clear();
  }
  LoadFromBytes(names, positions);
}

void cltDlgPositionSave::LoadFromBytes(const std::vector<std::uint8_t>& names,
                                       const std::vector<std::uint8_t>& positions) {
  m_nNameCount = 0;
  for (DlgPositionEntry& entry : m_ByName) entry = DlgPositionEntry{};
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  Scale(&scaleX, &scaleY);

  LineReader nameLines(names);
  LineReader positionLines(positions);
  while (!nameLines.AtEnd() && !positionLines.AtEnd() && m_nNameCount < kMaxNames) {
    const std::string nameLine = nameLines.Next();
    const std::string positionLine = positionLines.Next();
    char word[50] = {};
    if (std::sscanf(nameLine.c_str(), "%49s", word) != 1) word[0] = 0;
    float x = 0.0f;
    float y = 0.0f;
    int extra = 0;
    std::sscanf(positionLine.c_str(), "%f, %f, %d", &x, &y, &extra);
    if (word[0] == 0 || positionLine.empty()) continue;
    for (std::size_t t = 0; t < kRememberedDialogNameCount; ++t) {
      if (m_pTable[t].m_bMatched || std::strcmp(m_pTable[t].m_szName, word) != 0) continue;
      DlgPositionEntry& entry = m_ByName[m_nNameCount++];
      CopyName(entry.m_szName, sizeof(entry.m_szName), word);
      entry.m_fX = x * scaleX;
      entry.m_fY = y * scaleY;
      entry.m_nExtra = extra;
      m_pTable[t].m_bMatched = true;
      break;
    }
  }
  for (std::size_t t = 0; t < kRememberedDialogNameCount && m_nNameCount < kMaxNames; ++t) {
    if (m_pTable[t].m_bMatched) continue;
    DlgPositionEntry& entry = m_ByName[m_nNameCount++];
    CopyName(entry.m_szName, sizeof(entry.m_szName), m_pTable[t].m_szName);
  }
}

bool cltDlgPositionSave::Save() {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  Scale(&scaleX, &scaleY);
  std::string names;
  std::string positions;
  for (int i = 0; i < m_nNameCount; ++i) {
    const DlgPositionEntry& named = m_ByName[i];
    const int id = named.m_nFirst;
    if (!ValidId(id)) continue;
    names += named.m_szName;
    names += '\n';
    CDUIDialog* dialog = FindWindow(id, true);
    auto* game = dynamic_cast<cltDialogBase*>(dialog);
    if (game != nullptr && game->IsCreated())
      StorePosition(id, dialog->m_x, dialog->m_y, dialog->m_width, dialog->m_height);
    const DlgPositionEntry& bound = m_ById[id];
    char line[160];
    if (bound.m_fX > 0.0f && bound.m_fY > 0.0f) {
      const int n = std::snprintf(line, sizeof(line), "%f, %f", static_cast<double>(bound.m_fX / scaleX),
                                  static_cast<double>(bound.m_fY / scaleY));
      if (bound.m_nExtra > 0)
        std::snprintf(line + n, sizeof(line) - static_cast<std::size_t>(n), ", %d\n", bound.m_nExtra);
      else
        std::snprintf(line + n, sizeof(line) - static_cast<std::size_t>(n), "\n");
    } else {
      std::snprintf(line, sizeof(line), "%d, %d\n", static_cast<int>(named.m_fX),
                    static_cast<int>(named.m_fY));
    }
    positions += line;
  }
  // Both files are written beside the old ones first; the old ones are
  // replaced only when both new ones are complete.
  const std::string namesTemp = m_strNameFile + ".new";
  const std::string positionsTemp = m_strPositionFile + ".new";
  const bool written = platform::WriteWholeFile(namesTemp, names.data(), names.size()) &&
                       platform::WriteWholeFile(positionsTemp, positions.data(), positions.size());
  if (!written || !platform::RenameFile(positionsTemp, m_strPositionFile) ||
      !platform::RenameFile(namesTemp, m_strNameFile)) {
    platform::RemoveFile(namesTemp);
    platform::RemoveFile(positionsTemp);
    return false;
  }
  return true;
}

std::uint8_t cltDlgPositionSave::IsBound(int dialogId) const {
  return ValidId(dialogId) ? static_cast<std::uint8_t>(m_ById[dialogId].m_nFirst & 0xFF) : 0;
}

int cltDlgPositionSave::FindName(const char* name) const {
  if (name == nullptr) return -1;
  for (int i = 0; i < kMaxNames; ++i)
    if (std::strcmp(m_ByName[i].m_szName, name) == 0) return i;
  return -1;
}

void cltDlgPositionSave::Bind(int dialogId, const char* name) {
  if (IsBound(dialogId) != 0) return;
  const int at = FindName(name);
  if (at < 0) return;
  DlgPositionEntry& named = m_ByName[at];
  named.m_nFirst = dialogId;
  DlgPositionEntry& bound = m_ById[dialogId];
  bound.m_nFirst = 1;
  CopyName(bound.m_szName, sizeof(bound.m_szName), named.m_szName);
  bound.m_fX = named.m_fX;
  bound.m_fY = named.m_fY;
  bound.m_nExtra = named.m_nExtra;
}

int cltDlgPositionSave::GetSavedX(int dialogId, const char* name) {
  if (!ValidId(dialogId)) return 0;
  Bind(dialogId, name);
  if (FindName(name) < 0) return -1;
  const float saved = m_ById[dialogId].m_fX;
  if (!(saved > 0.0f)) return -1;
  int x = static_cast<int>(saved);
  const CDUIDialog* dialog = FindWindow(dialogId, false);
  if (dialog != nullptr) {
    int width = 0;
    int height = 0;
    ScreenSize(&width, &height);
    if (x + dialog->m_width < 0)
      x = 0;
    else if (x > width)
      x = width - dialog->m_width;
  }
  return x;
}

int cltDlgPositionSave::GetExtra(int dialogId, const char* name) {
  if (!ValidId(dialogId)) return 0;
  Bind(dialogId, name);
  if (FindName(name) < 0) return 0;
  return m_ById[dialogId].m_nExtra;
}

void cltDlgPositionSave::StorePosition(int dialogId, int x, int y, int width, int height) {
  if (IsBound(dialogId) == 0) return;
  int screenWidth = 0;
  int screenHeight = 0;
  ScreenSize(&screenWidth, &screenHeight);
  if (x + width > screenWidth) x = screenWidth - width;
  if (y + height > screenHeight) y = screenHeight - height;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  m_ById[dialogId].m_fX = static_cast<float>(x);
  m_ById[dialogId].m_fY = static_cast<float>(y);
}

void cltDlgPositionSave::SetExtra(int dialogId, int value) {
  if (IsBound(dialogId) != 0) m_ById[dialogId].m_nExtra = value;
}

const DlgPositionEntry* cltDlgPositionSave::GetByName(int index) const {
  return index >= 0 && index < m_nNameCount ? &m_ByName[index] : nullptr;
}

const DlgPositionEntry* cltDlgPositionSave::GetById(int dialogId) const {
  return ValidId(dialogId) ? &m_ById[dialogId] : nullptr;
}
