#include "support/NTextManagerA.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NcrHeader.h"

namespace {

// Shared-mode state of the process. Constant-initialised, so tables that
// are static objects can be built before any code runs. The tag counter
// belongs to the store: a new store hands out tags from A again.
struct SharedState {
  NTextStore* store = nullptr;
  std::uint16_t nextTag = 65;
  int attached = 0;
};
constinit SharedState g_shared;

constexpr int kOwnKeyLength = 32;

}  // namespace

NTextManagerA::NTextManagerA(bool shared) : shared_(shared) {
  if (shared_ && g_shared.store != nullptr) Attach();
}

NTextManagerA::~NTextManagerA() {
  if (ownsStore_) {
    delete store_;
  } else if (shared_ && store_ != nullptr) {
    if (--g_shared.attached == 0) {
      delete g_shared.store;
      g_shared = SharedState{};
    }
  }
}

void NTextManagerA::InitShared(int bucketCount, int nodeCount, int keyLength) {
  if (g_shared.store != nullptr) return;
  g_shared.store = new NTextStore(bucketCount, nodeCount, keyLength);
  g_shared.nextTag = 65;
}

NTextStore* NTextManagerA::SharedStore() { return g_shared.store; }

bool NTextManagerA::Attach() {
  if (!shared_) return false;
  if (store_ != nullptr) return true;
  if (g_shared.store == nullptr) return false;
  tag_ = static_cast<char16_t>(g_shared.nextTag++);
  ++g_shared.attached;
  store_ = g_shared.store;
  return true;
}

void NTextManagerA::Init(int bucketCount, int nodeCount) {
  if (shared_) {
    Attach();
  } else if (store_ == nullptr) {
    store_ = new NTextStore(bucketCount, nodeCount, kOwnKeyLength);
    ownsStore_ = true;
  }
}

bool NTextManagerA::Load(std::u16string_view path, int textColumn) {
  return Load(platform::Utf16ToUtf8(path), textColumn);
}

bool NTextManagerA::Load(std::string_view path, int textColumn) {
  if (store_ == nullptr || texts_) return false;
  platform::File file;
  if (!file.Open(path, platform::OpenMode::Read)) return false;
  const std::int64_t fileSize = file.Size();
  if (fileSize < 0) return false;
  const auto size = static_cast<std::size_t>(static_cast<std::uint32_t>(fileSize));
  std::unique_ptr<char16_t[]> work(new (std::nothrow) char16_t[size / 2 + 2]);
  if (!work) return false;
  if (size > 0 && file.Read(work.get(), size) != static_cast<std::int64_t>(size)) return false;
  file.Close();
  return Parse(std::move(work), size, textColumn);
}

bool NTextManagerA::LoadMemory(const void* data, std::size_t size, int textColumn) {
  if (store_ == nullptr || texts_) return false;
  std::unique_ptr<char16_t[]> work(new (std::nothrow) char16_t[size / 2 + 2]);
  if (!work) return false;
  if (size > 0) std::memcpy(work.get(), data, size);
  return Parse(std::move(work), size, textColumn);
}

std::size_t NTextManagerA::ComposeKey(std::u16string_view key, char16_t* out) const {
  // A shared table's own part of a key is cut so that its tag still fits in
  // the store's key slot.
  const std::size_t keyLength =
      store_ != nullptr ? static_cast<std::size_t>(store_->KeyLength()) : kOwnKeyLength;
  const std::size_t most = shared_ ? keyLength - 2 : keyLength - 1;
  const std::size_t n = key.size() < most ? key.size() : most;
  std::memcpy(out, key.data(), n * sizeof(char16_t));
  std::size_t length = n;
  if (shared_) out[length++] = tag_;
  out[length] = 0;
  return length;
}

void NTextManagerA::StoreText(std::u16string_view key, const char16_t* cell, std::size_t length,
                              std::size_t& writePos) {
  char16_t* const text = texts_.get() + writePos;
  // "\r" becomes CR LF (the same length) and double quotes are dropped.
  std::size_t n = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t c = cell[i];
    if (c == u'\\' && i + 1 < length && cell[i + 1] == u'r') {
      text[n++] = u'\r';
      text[n++] = u'\n';
      ++i;
    } else if (c != u'"') {
      text[n++] = c;
    }
  }
  text[n] = 0;
  char16_t composed[NTextStore::kMaxKeyLength + 1];
  const std::size_t keyLength = ComposeKey(key, composed);
  if (!store_->Add(std::u16string_view(composed, keyLength), text)) {
    platform::ShowMessageBox(nullptr, u"NTextManagerA 버퍼크기 초과", u"", platform::mb::Ok);
  }
  writePos += length + 1;
}

bool NTextManagerA::Parse(std::unique_ptr<char16_t[]> work, std::size_t size, int textColumn) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(work.get());
  std::size_t dataBytes = size;
  NcrHeader header;
  if (NcrHeader::Test(bytes, size, &header)) {
    NcrDecode(bytes + NcrHeader::kSize, bytes, header.bodyLength, header.parameter);
    dataBytes = header.bodyLength;
  }
  const std::size_t units = dataBytes / 2;
  char16_t* const data = work.get();
  data[units] = 0;
  texts_.reset(new (std::nothrow) char16_t[units + 1]);
  if (!texts_) return false;

  std::size_t i = 0;
  // A byte-order mark is not part of the first key.
  if (units > 0 && data[0] == 0xFEFF) i = 1;
  std::size_t writePos = 0;
  int column = 0;
  char16_t key[NTextStore::kMaxKeyLength];
  std::size_t keyLength = 0;
  std::size_t cellStart = i;
  const std::size_t keyMost = static_cast<std::size_t>(store_->KeyLength()) - 1;
  while (i <= units) {
    const char16_t c = i < units ? data[i] : u'\r';  // the end of the data ends the last line
    if (c == u'\t') {
      const std::size_t length = i - cellStart;
      if (length > 0) {
        if (column == 0) {
          std::size_t from = cellStart;
          if (data[from] == u'\n') ++from;
          keyLength = i - from;
          if (keyLength > keyMost) keyLength = keyMost;
          std::memcpy(key, data + from, keyLength * sizeof(char16_t));
        }
        if (column == textColumn) {
          StoreText(std::u16string_view(key, keyLength), data + cellStart, length, writePos);
        }
      }
      ++column;
      cellStart = ++i;
    } else if (c == u'\r') {
      const std::size_t length = i - cellStart;
      if (length > 0 && column == textColumn) {
        StoreText(std::u16string_view(key, keyLength), data + cellStart, length, writePos);
      }
      column = 0;
      keyLength = 0;
      i += 2;  // the CR and the unit after it
      cellStart = i;
    } else {
      ++i;
    }
  }
  return true;
}

const char16_t* NTextManagerA::Find(std::u16string_view key) const {
  if (store_ == nullptr) return nullptr;
  if (!shared_) return store_->Find(key);
  char16_t composed[NTextStore::kMaxKeyLength + 1];
  const std::size_t length = ComposeKey(key, composed);
  return store_->Find(std::u16string_view(composed, length));
}

const char16_t* NTextManagerA::GetText(std::u16string_view key) const {
  const char16_t* text = Find(key);
  return text != nullptr ? text : u"";
}
