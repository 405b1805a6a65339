#include "engine/animation/NiKFMTool.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/system/NiFileStream.h"
#include "engine/system/NiPath.h"

namespace {

constexpr char kHeader[] = ";Keldmoor KFM File Version ";
constexpr std::size_t kHeaderLength = sizeof(kHeader) - 1;
constexpr std::size_t kMaxLine = 256;
constexpr std::int32_t kMaxStoredString = 1024;
// Files larger than this are no actor descriptions.
constexpr std::uint32_t kMaxFileSize = 64u * 1024u * 1024u;

constexpr std::uint32_t Version(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return (a << 24) | (b << 16) | (c << 8) | d;
}

// "a.b.c.d" with every part 0..255; false otherwise.
bool ParseVersion(const std::string& text, std::uint32_t& version) {
  std::uint32_t parts[4] = {};
  std::size_t position = 0;
  for (int i = 0; i < 4; ++i) {
    std::size_t digits = 0;
    std::uint32_t value = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9' && digits < 3) {
      value = value * 10 + static_cast<std::uint32_t>(text[position] - '0');
      ++position;
      ++digits;
    }
    if (digits == 0 || value > 255) return false;
    parts[i] = value;
    if (i < 3) {
      if (position >= text.size() || text[position] != '.') return false;
      ++position;
    }
  }
  if (position != text.size()) return false;
  version = Version(parts[0], parts[1], parts[2], parts[3]);
  return true;
}

std::string Standardized(const std::string& path) {
  if (path.empty() || path.size() >= NI_MAX_PATH) return path;
  char buffer[NI_MAX_PATH];
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  NiStandardizePath(buffer);
  return buffer;
}

// Before 2.2.0.0 stored paths could begin with the separators of a root
// that is no longer written: one is dropped, and a leading pair too unless
// another separator follows.
std::string DropLegacyRoot(const std::string& path) {
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    if (path.find('\\', 2) != std::string::npos) return path;
    return path.substr(2);
  }
  if (!path.empty() && path[0] == '\\') return path.substr(1);
  return path;
}

}  // namespace

// Bounded reads of the file's bytes: lines for the header and the text
// form, little-endian fields for the binary form. A read past the end marks
// the reader as failed and yields zeros.
class NiKFMTool::Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : m_pkData(data), m_uiSize(size) {}

  bool AtEnd() const { return m_uiPosition >= m_uiSize; }
  bool Failed() const { return m_bFailed; }
  std::size_t Left() const { return m_uiSize - m_uiPosition; }

  // The next line without its line end; false at the end of the data or
  // for a line longer than kMaxLine characters.
  bool ReadLine(std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    while (m_uiPosition < m_uiSize && m_pkData[m_uiPosition] != '\n') {
      line.push_back(static_cast<char>(m_pkData[m_uiPosition++]));
      if (line.size() > kMaxLine + 1) {
        m_bFailed = true;
        return false;
      }
    }
    if (m_uiPosition < m_uiSize) ++m_uiPosition;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxLine) {
      m_bFailed = true;
      return false;
    }
    return true;
  }

  std::uint8_t U8() {
    if (Left() < 1) return Fail<std::uint8_t>();
    return m_pkData[m_uiPosition++];
  }
  std::int32_t I32() {
    if (Left() < 4) return Fail<std::int32_t>();
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{m_pkData[m_uiPosition + i]} << (8 * i);
    m_uiPosition += 4;
    return static_cast<std::int32_t>(v);
  }
  float F32() {
    const std::uint32_t bits = static_cast<std::uint32_t>(I32());
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
  }
  // An i32 byte count and the bytes; a count below 1 is an empty string.
  std::string String() {
    const std::int32_t count = I32();
    if (count < 1) return std::string();
    if (count >= kMaxStoredString || static_cast<std::size_t>(count) > Left()) return Fail<std::string>();
    std::string text(reinterpret_cast<const char*>(m_pkData + m_uiPosition), static_cast<std::size_t>(count));
    m_uiPosition += static_cast<std::size_t>(count);
    const std::size_t terminator = text.find('\0');
    if (terminator != std::string::npos) text.resize(terminator);
    return text;
  }
  // A count of elements of at least `minimumSize` bytes each that the
  // bytes left can hold; anything else fails the read.
  std::uint32_t Count(std::size_t minimumSize) {
    const std::int32_t count = I32();
    if (count < 0 || static_cast<std::size_t>(count) > Left() / minimumSize) return Fail<std::uint32_t>();
    return static_cast<std::uint32_t>(count);
  }

 private:
  template <typename T>
  T Fail() {
    m_bFailed = true;
    m_uiPosition = m_uiSize;
    return T();
  }

  const std::uint8_t* m_pkData;
  std::size_t m_uiSize;
  std::size_t m_uiPosition = 0;
  bool m_bFailed = false;
};

NiKFMTool::NiKFMTool(const char* basePath) {
  SetBasePath(basePath);
  m_spDefaultSync = std::make_shared<Transition>();
  m_spDefaultSync->m_eType = TYPE_MORPH;
  m_spDefaultSync->m_fDuration = 0.25f;
  m_spDefaultSync->m_eOrigin = ORIGIN_DEFAULT_SYNC;
  m_spDefaultNonSync = std::make_shared<Transition>();
  m_spDefaultNonSync->m_eType = TYPE_CROSSFADE;
  m_spDefaultNonSync->m_fDuration = 0.25f;
  m_spDefaultNonSync->m_eOrigin = ORIGIN_DEFAULT_NONSYNC;
}

NiKFMTool::~NiKFMTool() = default;

void NiKFMTool::SetBasePath(const char* path) {
  m_kBasePath =
      path != nullptr && path[0] != '\0' ? NiFixedString(Standardized(path).c_str()) : NiFixedString();
  m_kFullModelPath = NiFixedString();
}

void NiKFMTool::SetModelPath(const char* path) {
  m_kModelPath =
      path != nullptr && path[0] != '\0' ? NiFixedString(Standardized(path).c_str()) : NiFixedString();
  m_kFullModelPath = NiFixedString();
}

bool NiKFMTool::IsAbsolutePath(const char* path) { return path != nullptr && !NiIsRelativePath(path); }

NiFixedString NiKFMTool::JoinToBase(const char* path) const {
  if (path == nullptr || path[0] == '\0') return NiFixedString();
  if (IsAbsolutePath(path) || !m_kBasePath.Exists()) return NiFixedString(path);
  std::string joined = static_cast<const char*>(m_kBasePath);
  if (!joined.empty() && joined.back() != '\\') joined.push_back('\\');
  joined += path;
  return NiFixedString(joined.c_str());
}

NiFixedString NiKFMTool::GetFullModelPath() {
  if (!m_kModelPath.Exists()) return NiFixedString();
  if (IsAbsolutePath(m_kModelPath)) return m_kModelPath;
  if (!m_kFullModelPath.Exists()) m_kFullModelPath = JoinToBase(m_kModelPath);
  return m_kFullModelPath;
}

NiFixedString NiKFMTool::GetFullSequenceFilename(std::uint32_t id) const {
  const Sequence* sequence = GetSequence(id);
  if (sequence == nullptr) return NiFixedString();
  return JoinToBase(sequence->m_kFilename);
}

// --- Editing -------------------------------------------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::AddSequence(std::uint32_t id, const char* filename, std::int32_t animIndex) {
  Sequence sequence;
  sequence.m_uiSequenceID = id;
  if (filename != nullptr && filename[0] != '\0') sequence.m_kFilename = Standardized(filename).c_str();
  sequence.m_iAnimIndex = animIndex;
  m_kSequences[id] = std::move(sequence);
  return KFM_SUCCESS;
}

NiKFMTool::Sequence* NiKFMTool::GetSequence(std::uint32_t id) {
  auto it = m_kSequences.find(id);
  return it != m_kSequences.end() ? &it->second : nullptr;
}

const NiKFMTool::Sequence* NiKFMTool::GetSequence(std::uint32_t id) const {
  auto it = m_kSequences.find(id);
  return it != m_kSequences.end() ? &it->second : nullptr;
}

NiKFMTool::SequenceGroup* NiKFMTool::GetSequenceGroup(std::uint32_t id) {
  auto it = m_kGroups.find(id);
  return it != m_kGroups.end() ? &it->second : nullptr;
}

NiKFMTool::KFM_RC NiKFMTool::SetTransition(std::uint32_t sourceID, std::uint32_t destID, TransitionType type,
                                           float duration) {
  Sequence* source = GetSequence(sourceID);
  if (source == nullptr) return KFM_ERR_SEQUENCE;
  TransitionPtr transition;
  if (type == TYPE_DEFAULT_SYNC) {
    transition = m_spDefaultSync;
  } else if (type == TYPE_DEFAULT_NONSYNC) {
    transition = m_spDefaultNonSync;
  } else {
    transition = std::make_shared<Transition>();
    transition->m_eType = type;
    transition->m_fDuration = duration;
  }
  // A replaced transition of its own is freed here; the shared defaults
  // live on in the tool.
  source->m_kTransitions[destID] = transition;
  return KFM_SUCCESS;
}

NiKFMTool::Transition* NiKFMTool::GetTransition(std::uint32_t sourceID, std::uint32_t destID) const {
  const Sequence* source = GetSequence(sourceID);
  if (source == nullptr) return nullptr;
  auto it = source->m_kTransitions.find(destID);
  return it != source->m_kTransitions.end() ? it->second.get() : nullptr;
}

NiKFMTool::KFM_RC NiKFMTool::IsValidTransition(std::uint32_t sourceID, std::uint32_t destID,
                                               bool& valid) const {
  valid = false;
  if (GetSequence(sourceID) == nullptr) return KFM_ERR_SEQUENCE;
  valid = GetTransition(sourceID, destID) != nullptr;
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::AddBlendPair(std::uint32_t sourceID, std::uint32_t destID, const char* startKey,
                                          const char* targetKey) {
  if (GetSequence(sourceID) == nullptr) return KFM_ERR_SEQUENCE;
  Transition* transition = GetTransition(sourceID, destID);
  if (transition == nullptr) return KFM_ERR_TRANSITION;
  if (transition->m_eType != TYPE_BLEND) return KFM_ERR_TRANSITION_TYPE;
  const bool noStart = startKey == nullptr || startKey[0] == '\0';
  const bool noTarget = targetKey == nullptr || targetKey[0] == '\0';
  if (noStart && noTarget) return KFM_ERR_BLEND_PAIR_TEXT_KEYS;
  BlendPair pair;
  if (!noStart) pair.m_kStartKey = startKey;
  if (!noTarget) pair.m_kTargetKey = targetKey;
  transition->m_kBlendPairs.push_back(pair);
  return KFM_SUCCESS;
}

std::uint32_t NiKFMTool::ExpandedChainLength(const Transition& transition, std::uint32_t sourceID,
                                             std::uint32_t destID, std::uint32_t depth) const {
  if (depth > kMaxChainLength) return kMaxChainLength + 1;
  std::uint32_t length = 0;
  std::uint32_t from = sourceID;
  const std::size_t count = transition.m_kChainInfo.size();
  for (std::size_t i = 0; i <= count && length <= kMaxChainLength; ++i) {
    const std::uint32_t to = i < count ? transition.m_kChainInfo[i].m_uiSequenceID : destID;
    const Transition* hop = GetTransition(from, to);
    if (hop != nullptr && hop != &transition && hop->m_eType == TYPE_CHAIN)
      length += ExpandedChainLength(*hop, from, to, depth + 1);
    else if (hop == &transition)
      return kMaxChainLength + 1;
    if (i < count) ++length;
    from = to;
  }
  return length;
}

NiKFMTool::KFM_RC NiKFMTool::AddChainInfo(std::uint32_t sourceID, std::uint32_t destID,
                                          std::uint32_t sequenceID, float duration) {
  if (GetSequence(sourceID) == nullptr) return KFM_ERR_SEQUENCE;
  Transition* transition = GetTransition(sourceID, destID);
  if (transition == nullptr) return KFM_ERR_TRANSITION;
  if (transition->m_eType != TYPE_CHAIN) return KFM_ERR_TRANSITION_TYPE;
  transition->m_kChainInfo.push_back({sequenceID, duration});
  if (ExpandedChainLength(*transition, sourceID, destID, 0) > kMaxChainLength) {
    transition->m_kChainInfo.pop_back();
    return KFM_ERR_CHAIN_SEQUENCE;
  }
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::AddSequenceGroup(std::uint32_t groupID, const char* name) {
  SequenceGroup group;
  group.m_uiGroupID = groupID;
  if (name != nullptr && name[0] != '\0') group.m_kName = name;
  m_kGroups[groupID] = std::move(group);
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::AddSequenceToGroup(std::uint32_t groupID, std::uint32_t sequenceID,
                                                std::int32_t priority, float weight, float easeIn,
                                                float easeOut, std::int32_t synchronizeToID) {
  SequenceGroup* group = GetSequenceGroup(groupID);
  if (group == nullptr) return KFM_ERR_SEQUENCEGROUP;
  group->m_kMembers.push_back({sequenceID, priority, weight, easeIn, easeOut, synchronizeToID});
  return KFM_SUCCESS;
}

std::vector<std::uint32_t> NiKFMTool::GetSequenceIDs() const {
  std::vector<std::uint32_t> ids;
  ids.reserve(m_kSequences.size());
  for (const auto& [id, sequence] : m_kSequences) ids.push_back(id);
  return ids;
}

// --- Loading --------------------------------------------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::LoadFile(const char* path) {
  if (path == nullptr || path[0] == '\0' || std::strlen(path) >= NI_MAX_PATH) return KFM_ERR_FILE_IO;
  char standardized[NI_MAX_PATH];
  std::strncpy(standardized, path, NI_MAX_PATH - 1);
  standardized[NI_MAX_PATH - 1] = '\0';
  NiStandardizePath(standardized);
  std::vector<std::uint8_t> bytes;
  {
    NiFileStream file(standardized, NiFileStream::READ_ONLY, NiFileStream::kDefaultBufferSize);
    if (!file.IsGood()) return KFM_ERR_FILE_IO;
    const std::uint32_t size = file.GetFileSize();
    if (size > kMaxFileSize) return KFM_ERR_FILE_VERSION;
    bytes.resize(size);
    if (size != 0 && file.Read(bytes.data(), size) != size) return KFM_ERR_FILE_IO;
  }
  return LoadFromMemory(bytes.data(), bytes.size(), standardized);
}

NiKFMTool::KFM_RC NiKFMTool::LoadFromMemory(const std::uint8_t* data, std::size_t size, const char* path) {
  Reader reader(data, size);
  std::string line;
  if (!reader.ReadLine(line) || line.size() < kHeaderLength || line.compare(0, kHeaderLength, kHeader) != 0)
    return KFM_ERR_FILE_VERSION;
  const bool binary = line.back() == 'b';
  std::string versionText = line.substr(kHeaderLength);
  if (binary) versionText.pop_back();
  std::uint32_t version = 0;
  if (versionText.size() > 15 || !ParseVersion(versionText, version)) return KFM_ERR_FILE_VERSION;
  if (version >= kFirstBinaryVersion && version > kLastVersion) return KFM_ERR_FILE_VERSION;

  std::string base = path != nullptr ? Standardized(path) : std::string();
  const std::size_t slash = base.find_last_of('\\');
  base = slash != std::string::npos ? base.substr(0, slash + 1) : std::string();
  SetBasePath(base.c_str());

  if (version < kFirstBinaryVersion) return ReadText(reader);
  if (!binary) return KFM_ERR_FILE_FORMAT;
  if (version >= Version(1, 2, 6, 0) && reader.U8() != 1) return KFM_ERR_ENDIAN_MISMATCH;
  return ReadBinary(reader, version);
}

NiKFMTool::KFM_RC NiKFMTool::ReadBinary(Reader& in, std::uint32_t version) {
  std::string modelFolder, animFolder;
  bool folders = false;
  if (version < Version(1, 2, 3, 0) && in.U8() != 0) {
    folders = true;
    modelFolder = in.String();
    animFolder = in.String();
  }
  auto storedPath = [&](std::string path, const std::string& folder) {
    if (version < Version(2, 2, 0, 0)) path = DropLegacyRoot(path);
    if (folders && !path.empty()) path = folder + path;
    return Standardized(path);
  };
  SetModelPath(storedPath(in.String(), modelFolder).c_str());
  if (version >= Version(2, 1, 0, 0)) SetModelRootName(in.String().c_str());
  if (version >= Version(1, 2, 2, 0)) {
    m_spDefaultSync->m_eType = static_cast<TransitionType>(in.I32());
    m_spDefaultNonSync->m_eType = static_cast<TransitionType>(in.I32());
    m_spDefaultSync->m_fDuration = in.F32();
    m_spDefaultNonSync->m_fDuration = in.F32();
  }
  // The smallest stored sequence: id, file name, index or name and a
  // transition count; the smallest transition: id, type.
  const std::uint32_t sequences = in.Count(16);
  for (std::uint32_t s = 0; s < sequences && !in.Failed(); ++s) {
    const auto id = static_cast<std::uint32_t>(in.I32());
    if (version < Version(1, 2, 5, 0)) in.String();
    const std::string file = storedPath(in.String(), animFolder);
    Sequence sequence;
    sequence.m_uiSequenceID = id;
    if (!file.empty()) sequence.m_kFilename = file.c_str();
    if (version < Version(2, 5, 0, 0)) {
      sequence.m_iAnimIndex = in.I32();
    } else {
      const std::string name = in.String();
      if (!name.empty()) sequence.m_kSequenceName = name.c_str();
    }
    const std::uint32_t transitions = in.Count(8);
    for (std::uint32_t t = 0; t < transitions && !in.Failed(); ++t) {
      const auto dest = static_cast<std::uint32_t>(in.I32());
      const auto type = static_cast<TransitionType>(in.I32());
      if (type == TYPE_DEFAULT_SYNC || type == TYPE_DEFAULT_NONSYNC) {
        sequence.m_kTransitions[dest] = type == TYPE_DEFAULT_SYNC ? m_spDefaultSync : m_spDefaultNonSync;
        continue;
      }
      auto transition = std::make_shared<Transition>();
      transition->m_eType = type;
      transition->m_fDuration = in.F32();
      const std::uint32_t pairs = in.Count(8);
      for (std::uint32_t p = 0; p < pairs && !in.Failed(); ++p) {
        BlendPair pair;
        const std::string start = in.String();
        const std::string target = in.String();
        if (!start.empty()) pair.m_kStartKey = start.c_str();
        if (!target.empty()) pair.m_kTargetKey = target.c_str();
        transition->m_kBlendPairs.push_back(pair);
      }
      const std::uint32_t chain = in.Count(8);
      if (version < Version(1, 2, 4, 0) && chain > 0) {
        in.I32();
        in.F32();
      }
      for (std::uint32_t c = 0; c < chain && !in.Failed(); ++c) {
        ChainInfo info;
        info.m_uiSequenceID = static_cast<std::uint32_t>(in.I32());
        info.m_fDuration = in.F32();
        transition->m_kChainInfo.push_back(info);
      }
      sequence.m_kTransitions[dest] = transition;
    }
    if (!in.Failed()) m_kSequences[id] = std::move(sequence);
  }
  const std::uint32_t groups = in.Count(12);
  for (std::uint32_t g = 0; g < groups && !in.Failed(); ++g) {
    const auto id = static_cast<std::uint32_t>(in.I32());
    const std::string name = in.String();
    AddSequenceGroup(id, name.c_str());
    const std::uint32_t members = in.Count(20);
    for (std::uint32_t m = 0; m < members && !in.Failed(); ++m) {
      SequenceInfo info;
      info.m_uiSequenceID = static_cast<std::uint32_t>(in.I32());
      info.m_iPriority = in.I32();
      info.m_fWeight = in.F32();
      info.m_fEaseInTime = in.F32();
      info.m_fEaseOutTime = in.F32();
      info.m_iSynchronizeSequenceID = version >= Version(1, 2, 1, 0) ? in.I32() : -2;
      if (!in.Failed()) m_kGroups[id].m_kMembers.push_back(info);
    }
  }
  return in.Failed() ? KFM_ERR_FILE_VERSION : KFM_SUCCESS;
}

namespace {

// The tokens of one text-form line, in order.
class LineTokens {
 public:
  explicit LineTokens(const std::string& line) : m_kLine(line) {}
  // A token ended by '#' (or, unless `hashOnly`, the line end).
  bool Hash(std::string& token, bool hashOnly = false) { return Next('#', hashOnly, token); }
  // A token ended by a blank or the line end.
  bool Blank(std::string& token) { return Next(' ', false, token); }
  bool Expect(const char* word, bool blank) {
    std::string token;
    return (blank ? Blank(token) : Hash(token)) && token == word;
  }
  bool Number(std::int32_t& value) {
    std::string token;
    if (!Hash(token) || token.empty()) return false;
    char* end = nullptr;
    const long parsed = std::strtol(token.c_str(), &end, 10);
    if (*end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
  }
  bool Real(float& value) {
    std::string token;
    if (!Hash(token) || token.empty()) return false;
    char* end = nullptr;
    value = std::strtof(token.c_str(), &end);
    return *end == '\0';
  }
  // A token where "NULL" stands for none.
  bool Optional(std::string& token) {
    if (!Hash(token)) return false;
    if (token == "NULL") token.clear();
    return true;
  }

 private:
  bool Next(char separator, bool separatorOnly, std::string& token) {
    if (m_uiPosition > m_kLine.size()) return false;
    const std::size_t end = m_kLine.find(separator, m_uiPosition);
    if (end == std::string::npos) {
      if (separatorOnly || m_uiPosition == m_kLine.size()) return false;
      token = m_kLine.substr(m_uiPosition);
      m_uiPosition = m_kLine.size() + 1;
      return true;
    }
    token = m_kLine.substr(m_uiPosition, end - m_uiPosition);
    m_uiPosition = end + 1;
    return true;
  }

  const std::string& m_kLine;
  std::size_t m_uiPosition = 0;
};

}  // namespace

NiKFMTool::KFM_RC NiKFMTool::ReadText(Reader& in) {
  std::string line;
  std::string modelFolder, animFolder;
  bool haveSource = false;
  std::uint32_t sourceID = 0;
  auto nextLine = [&]() {
    while (in.ReadLine(line)) {
      if (!line.empty() && line[0] != ';') return true;
    }
    return false;
  };
  bool ended = false;
  while (!ended && nextLine()) {
    LineTokens tokens(line);
    std::string keyword;
    if (!tokens.Hash(keyword)) return KFM_ERR_FILE_FORMAT;
    if (keyword == "END_KFM_FILE") {
      ended = true;
    } else if (keyword == "DEFAULTPATHS") {
      std::int32_t flag = 0;
      if (!tokens.Number(flag)) return KFM_ERR_FILE_FORMAT;
      if (flag == 1) {
        if (!nextLine()) return KFM_ERR_FILE_FORMAT;
        LineTokens nif(line);
        if (!nif.Expect("DEFAULTNIFPATH", false) || !nif.Optional(modelFolder)) return KFM_ERR_FILE_FORMAT;
        if (!nextLine()) return KFM_ERR_FILE_FORMAT;
        LineTokens kf(line);
        std::string word;
        if (!kf.Hash(word, true) || word != "DEFAULTKFPATH" || !kf.Optional(animFolder))
          return KFM_ERR_FILE_FORMAT;
      }
    } else if (keyword == "MODEL") {
      std::string path, root;
      if (!tokens.Hash(path) || !tokens.Optional(root)) return KFM_ERR_FILE_FORMAT;
      SetModelPath((modelFolder + path).c_str());
      SetModelRootName(root.c_str());
    } else if (keyword == "ANIMATION") {
      std::int32_t id = 0, index = 0;
      std::string ignored, file;
      if (!tokens.Expect("EVENTCODE", true) || !tokens.Number(id) || !tokens.Hash(ignored) ||
          !tokens.Optional(file) || !tokens.Expect("INDEX", true) || !tokens.Number(index))
        return KFM_ERR_FILE_FORMAT;
      if (!file.empty()) file = animFolder + file;
      AddSequence(static_cast<std::uint32_t>(id), file.c_str(), index);
      haveSource = true;
      sourceID = static_cast<std::uint32_t>(id);
    } else if (keyword == "\tTRANSITION") {
      std::int32_t dest = 0, intermediates = 0, pairs = 0;
      std::string type;
      float duration = 0.0f;
      if (!haveSource || !tokens.Expect("EVENTCODE", true) || !tokens.Number(dest) ||
          !tokens.Expect("TYPE", true) || !tokens.Hash(type) || (type != "BLEND" && type != "MORPH") ||
          !tokens.Expect("DURATION", true) || !tokens.Real(duration) ||
          !tokens.Expect("INTERMEDIATEANIMS", true) || !tokens.Number(intermediates) || intermediates < 0 ||
          static_cast<std::size_t>(intermediates) > kMaxLine)
        return KFM_ERR_FILE_FORMAT;
      std::vector<std::uint32_t> chain;
      for (std::int32_t i = 0; i < intermediates; ++i) {
        std::int32_t id = 0;
        if (!tokens.Number(id)) return KFM_ERR_FILE_FORMAT;
        chain.push_back(static_cast<std::uint32_t>(id));
      }
      if (!tokens.Expect("TEXTKEYPAIRS", true) || !tokens.Number(pairs) || pairs < 0 ||
          static_cast<std::size_t>(pairs) > kMaxLine)
        return KFM_ERR_FILE_FORMAT;
      const auto destID = static_cast<std::uint32_t>(dest);
      const TransitionType kind = chain.empty() ? (type == "BLEND" ? TYPE_BLEND : TYPE_MORPH) : TYPE_CHAIN;
      SetTransition(sourceID, destID, kind, duration);
      for (std::uint32_t id : chain) AddChainInfo(sourceID, destID, id, kMaxDuration);
      for (std::int32_t p = 0; p < pairs; ++p) {
        std::string start, target;
        if (!tokens.Optional(start) || !tokens.Optional(target)) return KFM_ERR_FILE_FORMAT;
        if (!start.empty() || !target.empty()) {
          BlendPair pair;
          if (!start.empty()) pair.m_kStartKey = start.c_str();
          if (!target.empty()) pair.m_kTargetKey = target.c_str();
          GetTransition(sourceID, destID)->m_kBlendPairs.push_back(pair);
        }
      }
    } else if (keyword == "LAYERGROUP") {
      std::int32_t id = 0, layers = 0;
      std::string name;
      if (!tokens.Expect("GROUPID", true) || !tokens.Number(id) || !tokens.Optional(name) ||
          !tokens.Expect("LAYERS", true) || !tokens.Number(layers) || layers < 0 ||
          static_cast<std::size_t>(layers) > kMaxLine)
        return KFM_ERR_FILE_FORMAT;
      AddSequenceGroup(static_cast<std::uint32_t>(id), name.c_str());
      for (std::int32_t i = 0; i < layers; ++i) {
        std::int32_t member = 0, priority = 0;
        if (!tokens.Number(member) || !tokens.Number(priority)) return KFM_ERR_FILE_FORMAT;
        AddSequenceToGroup(static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(member), priority, 1.0f,
                           0.0f, 0.0f, -2);
      }
    } else {
      return KFM_ERR_FILE_FORMAT;
    }
  }
  if (in.Failed()) return KFM_ERR_FILE_FORMAT;
  // An intermediate that hands over by blending at its "end" key does not
  // stop early.
  const NiFixedString end("end");
  for (auto& [id, sequence] : m_kSequences) {
    for (auto& [destID, transition] : sequence.m_kTransitions) {
      if (transition->m_eType != TYPE_CHAIN) continue;
      std::vector<ChainInfo>& chain = transition->m_kChainInfo;
      for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].m_fDuration != kMaxDuration) continue;
        const std::uint32_t next = i + 1 < chain.size() ? chain[i + 1].m_uiSequenceID : destID;
        const Transition* hop = GetTransition(chain[i].m_uiSequenceID, next);
        if (hop != nullptr && hop->m_eType == TYPE_BLEND && hop->m_kBlendPairs.size() == 1 &&
            hop->m_kBlendPairs[0].m_kStartKey == end)
          chain[i].m_fDuration = 0.0f;
      }
    }
  }
  return KFM_SUCCESS;
}
