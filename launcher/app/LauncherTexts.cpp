#include "launcher/app/LauncherTexts.h"

#include "support/NTextManagerA.h"

LauncherTexts::LauncherTexts() = default;
LauncherTexts::~LauncherTexts() = default;

std::u16string LauncherTexts::PathOf(std::u16string_view languageCode) {
  std::u16string path = u"LANG/";
  path += languageCode;
  path += u"/TextMgr/TextMgr_Patch_";
  path += languageCode;
  path += u".ntx";
  if (path.size() > 259) path.resize(259);
  return path;
}

bool LauncherTexts::Load(std::u16string_view path) {
  table_ = std::make_unique<NTextManagerA>(false);
  table_->Init(kBucketCount, kEntryCount);
  if (table_->Load(path, 1)) return true;
  table_.reset();
  return false;
}

bool LauncherTexts::LoadMemory(const void* data, std::size_t size) {
  table_ = std::make_unique<NTextManagerA>(false);
  table_->Init(kBucketCount, kEntryCount);
  if (table_->LoadMemory(data, size, 1)) return true;
  table_.reset();
  return false;
}

const char16_t* LauncherTexts::Get(std::u16string_view key) {
  if (table_) {
    if (const char16_t* text = table_->Find(key)) return text;
  }
  std::lock_guard<std::mutex> hold(missingLock_);
  for (const auto& record : missing_) {
    if (record.first == key) return record.second.c_str();
  }
  std::u16string text = u"NoText:";
  text += key;
  missing_.emplace_back(std::u16string(key), std::move(text));
  return missing_.back().second.c_str();
}

const char16_t* LauncherTexts::Get(std::int32_t number) {
  const std::string digits = std::to_string(number);
  return Get(std::u16string(digits.begin(), digits.end()));
}
