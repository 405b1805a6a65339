#pragma once
// The accelerator table of the program's resources (LoadAcceleratorsW and
// TranslateAcceleratorW).
#include "app/AcceleratorTable.h"

class Win32AcceleratorTable : public AcceleratorTable {
 public:
  explicit Win32AcceleratorTable(void* instance) : instance_(instance) {}
  ~Win32AcceleratorTable() override;
  bool Load(int resourceId) override;
  bool Translate(platform::WindowHandle window, const platform::WindowMessage& message) override;

 private:
  void* instance_;
  void* table_ = nullptr;
};
