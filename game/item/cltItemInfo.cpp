#include "game/item/cltItemInfo.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "game/item/ItemCodeTables.h"
#include "game/item/cltItemManager.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

// The number a collector's text gives, read as its units arrive: decimal
// leading digits after blanks and an optional sign, as the C library's
// wide-to-integer conversion reads them from the whole text (0 when there
// are none; saturated instead of overflowing), without keeping the text.
class NumberCollector {
 public:
  void Add(char16_t c) {
    switch (phase_) {
      case kLeading:
        if (c == u' ' || c == u'\t') return;
        if (c == u'-' || c == u'+') {
          negative_ = c == u'-';
          phase_ = kDigits;
          return;
        }
        phase_ = kDigits;
        [[fallthrough]];
      case kDigits:
        if (c >= u'0' && c <= u'9') {
          value_ = value_ * 10 + (c - u'0');
          if (value_ > INT32_MAX) value_ = static_cast<std::int64_t>(INT32_MAX) + 1;
        } else {
          phase_ = kDone;
        }
        return;
      case kDone:
        return;
    }
  }
  // A digit: the same as Add, taken first as most units are digits.
  void AddDigit(char16_t c) {
    if (phase_ == kDone) return;
    phase_ = kDigits;
    value_ = value_ * 10 + (c - u'0');
    if (value_ > INT32_MAX) value_ = static_cast<std::int64_t>(INT32_MAX) + 1;
  }
  int Value() const {
    const std::int64_t value = negative_ ? -value_ : value_;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
  }
  void Reset() { *this = NumberCollector(); }
  // Nothing read yet (or only blanks): the state after Reset.
  bool IsFresh() const { return phase_ == kLeading; }

 private:
  enum Phase : std::uint8_t { kLeading, kDigits, kDone };
  std::int64_t value_ = 0;
  Phase phase_ = kLeading;
  bool negative_ = false;
};

// Whether a collector's text is exactly "NULL", read as its units arrive.
class NullCollector {
 public:
  void Add(char16_t c) {
    if (matched_ >= 0 && matched_ < 4 && c == u"NULL"[matched_]) {
      ++matched_;
    } else {
      matched_ = -1;
    }
  }
  void Mismatch() { matched_ = -1; }
  bool IsNull() const { return matched_ == 4; }
  void Reset() { matched_ = 0; }
  bool IsFresh() const { return matched_ == 0; }

 private:
  int matched_ = 0;
};

// Up to nine decimal digits at p: their value, with p moved past them;
// false when there are none or more than nine.
bool ReadPlainNumber(const char16_t*& p, int* value) {
  int result = 0;
  int digits = 0;
  for (; *p >= u'0' && *p <= u'9'; ++p) {
    if (++digits > 9) return false;
    result = result * 10 + (*p - u'0');
  }
  *value = result;
  return digits > 0;
}

// A term of the plain form "<unique>(<count>)" at p (digits only, at most
// nine on each side): the two numbers and the unit after the ")"; null for
// any other form.
const char16_t* ReadPlainTerm(const char16_t* p, int* unique, int* count) {
  if (!ReadPlainNumber(p, unique) || *p != u'(') return nullptr;
  ++p;
  if (!ReadPlainNumber(p, count) || *p != u')') return nullptr;
  return p + 1;
}

void CopyCut(char16_t* out, std::size_t capacity, const char16_t* text) {
  std::size_t i = 0;
  if (text != nullptr) {
    for (; text[i] != 0 && i + 1 < capacity; ++i) out[i] = text[i];
  }
  out[i] = 0;
}

}  // namespace

cltItemRequirement cltItemRequirement::Make(int minLevel, int maxLevel, int reqSkill, int reqSkillLevel,
                                            int allowGroupA, int allowGroupB, int jobTypeRule,
                                            int useHeroStats, std::uint32_t flags, int reqItemUnique,
                                            int reqItemCount) {
  cltItemRequirement block;
  block.minLevel = minLevel;
  block.maxLevel = maxLevel;
  block.reqSkill = reqSkill;
  block.reqSkillLevel = reqSkillLevel;
  block.allowGroupA = static_cast<std::uint8_t>(allowGroupA);
  block.allowGroupB = static_cast<std::uint8_t>(allowGroupB);
  block.jobTypeRule = jobTypeRule;
  block.useHeroStats = static_cast<std::uint8_t>(useHeroStats);
  block.requirementFlags = flags;
  block.reqItemUnique = reqItemUnique;
  block.reqItemCount = reqItemCount;
  return block;
}

void cltItemInfo::ResetFields() {
  // Every field back to its declared default; the materials text is freed.
  this->~cltItemInfo();
  ::new (static_cast<void*>(this)) cltItemInfo();
}

void cltItemInfo::SetBaseGrade(const char16_t* text) {
  baseGrade = static_cast<std::uint8_t>(GradeFromName(text));
}

void cltItemInfo::SetMapCode(const char* text) { mapCode = static_cast<std::uint8_t>(MapCodeFromName(text)); }

const char* cltItemInfo::GetMapCodeName() const { return MapCodeName(mapCode); }

int cltItemInfo::GetServiceKind() const { return ServiceKindOfUseCode(useCode); }

void cltItemInfo::SetMaterialsText(const char16_t* text) {
  materialsText_ = nullptr;
  ownedMaterialsText_.reset();
  if (text == nullptr) return;
  std::size_t length = 0;
  while (text[length] != 0 && length < static_cast<std::size_t>(kMaterialTextMax)) ++length;
  ownedMaterialsText_ = std::make_unique<char16_t[]>(length + 1);
  std::memcpy(ownedMaterialsText_.get(), text, length * sizeof(char16_t));
  ownedMaterialsText_[length] = 0;
  materialsText_ = ownedMaterialsText_.get();
}

void cltItemInfo::ParseMaterialText(const cltItemManager& manager) {
  const char16_t* text = materialsText_;
  if (text == nullptr) return;
  // Two collectors and a switch: "+" switches to the unique, "(" ends the
  // unique and switches to the count, ")" ends the count and keeps the
  // switch where it is, so a term must follow a "+" to get its own unique.
  // The collectors read their numbers (and the unique whether it is "NULL")
  // as the units arrive.
  NumberCollector uniqueNumber;
  NullCollector uniqueName;
  NumberCollector countNumber;
  bool collectingUnique = true;
  int unique = 0;
  bool uniqueIsNull = false;
  const auto addTerm = [&](int count) {
    if (manager.GetItemIndex(unique, 0) == 0 || count < 1 || count > 9999) return;
    for (cltItemMaterial& slot : materials) {
      if (slot.unique == 0) {
        slot.unique = unique;
        slot.count = count;
        return;
      }
    }
  };
  for (; *text != 0; ++text) {
    const char16_t c = *text;
    if (c >= u'0' && c <= u'9') {
      if (collectingUnique) {
        // A plain term read with both collectors empty is taken whole; it
        // leaves the state its units would leave one by one.
        int termUnique = 0;
        int count = 0;
        const char16_t* after = nullptr;
        if (uniqueNumber.IsFresh() && uniqueName.IsFresh() && countNumber.IsFresh() &&
            (after = ReadPlainTerm(text, &termUnique, &count)) != nullptr) {
          unique = termUnique;
          uniqueIsNull = false;
          collectingUnique = false;
          addTerm(count);
          text = after - 1;
          continue;
        }
        uniqueNumber.AddDigit(c);
        uniqueName.Mismatch();
      } else {
        countNumber.AddDigit(c);
      }
      continue;
    }
    if (c == u' ') continue;
    if (c == u'+') {
      collectingUnique = true;
    } else if (c == u'(') {
      unique = uniqueNumber.Value();
      uniqueIsNull = uniqueName.IsNull();
      uniqueNumber.Reset();
      uniqueName.Reset();
      collectingUnique = false;
    } else if (c == u')') {
      if (uniqueIsNull) return;
      const int count = countNumber.Value();
      countNumber.Reset();
      addTerm(count);
    } else if (collectingUnique) {
      uniqueNumber.Add(c);
      uniqueName.Add(c);
    } else {
      countNumber.Add(c);
    }
  }
}

bool cltItemInfo::CanCraft(const std::uint8_t* skillLevels, int itemCount, const cltItem* items,
                           int* outMaximum, int* outReason, int* outDetail) const {
  if (itemCount <= 0 || items == nullptr) return false;
  if (skillLevels != nullptr && craft.craftSkill != 0 && craft.craftSkillLevel != 0 && craft.craftSkill > 0) {
    const int held = skillLevels[static_cast<std::size_t>(craft.craftSkill) * 16];
    if (held < craft.craftSkillLevel) {
      if (outReason != nullptr) *outReason = 3;
      if (outDetail != nullptr) *outDetail = craft.craftSkill;
      return false;
    }
  }
  int maximum = kMaxCraftCount;
  bool anyMaterial = false;
  for (const cltItemMaterial& material : materials) {
    if (material.unique <= 0 || material.count <= 0) continue;
    bool found = false;
    for (int i = 0; i < itemCount && !found; ++i) {
      if (items[i].unique != material.unique) continue;
      const int possible = items[i].count / material.count;
      if (possible < maximum) maximum = possible;
      found = maximum > 0;
    }
    if (!found) {
      if (outReason != nullptr) *outReason = 1;
      if (outDetail != nullptr) *outDetail = material.unique;
      return false;
    }
    anyMaterial = true;
  }
  if (!anyMaterial) return false;
  if (outMaximum != nullptr) {
    const std::int64_t total = static_cast<std::int64_t>(maximum) * craftUnit;
    *outMaximum = total > INT32_MAX ? INT32_MAX : (total < INT32_MIN ? INT32_MIN : static_cast<int>(total));
  }
  return true;
}

bool cltItemInfo::HasFlag4000() const {
  return craft.craftWork > 0 && materials[0].unique > 0 && (flags & 0x4000) != 0;
}

bool cltItemInfo::GetPeriodText(char16_t* out) const {
  constexpr std::size_t kCapacity = 32;
  if (out == nullptr || hasPeriod == 0) return false;
  if (periodHours < 0) {
    CopyCut(out, kCapacity, GetItemHelperText(490));
    return true;
  }
  const int days = periodHours / 24;
  const int hours = periodHours % 24;
  if (days < 1 && hours < 1) return false;
  char16_t text[256] = {};
  std::size_t length = 0;
  if (days > 0) {
    SafeFormat(text, 256, GetItemHelperText(488), {days});
    length = std::char_traits<char16_t>::length(text);
    if (length + 1 < 256) {
      text[length++] = u'\n';
      text[length] = 0;
    }
  }
  if (hours > 0) SafeFormat(text + length, 256 - length, GetItemHelperText(489), {hours});
  CopyCut(out, kCapacity, text);
  return true;
}
