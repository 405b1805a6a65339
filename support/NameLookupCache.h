#pragma once
// The answer of a name lookup that depends on the name alone, asked again
// only when the name differs from the one before: the rows of a table
// often repeat a name.
#include <cstddef>
#include <string>

template <typename Result>
class NameLookupCache {
 public:
  using Find = Result (*)(const char16_t*);

  explicit NameLookupCache(Find find) : find_(find) {}

  Result operator()(const char16_t* name) {
    if (name == nullptr) return find_(name);
    if (known_ && SameAsLast(name)) return result_;
    result_ = find_(name);
    last_.assign(name);
    known_ = true;
    return result_;
  }

 private:
  bool SameAsLast(const char16_t* name) const {
    std::size_t i = 0;
    while (i < last_.size() && name[i] == last_[i]) ++i;
    return i == last_.size() && name[i] == 0;
  }

  Find find_;
  std::u16string last_;
  Result result_{};
  bool known_ = false;
};
