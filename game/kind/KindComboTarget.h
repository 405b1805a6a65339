#pragma once
// The receiver of the kind list of the developer tools' combo boxes.
class KindComboTarget {
 public:
  virtual ~KindComboTarget() = default;
  virtual void Reset() = 0;
  virtual void Add(const char16_t* name, int kind) = 0;
};
