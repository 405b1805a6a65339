#pragma once
// One measured call on the stack of the profiled function: entering at
// construction, leaving at destruction.
#include <cstdint>

class ProfileLabel;
struct ProfileRecord;
struct ProfileCallTree;

class ProfileScope {
 public:
  ProfileScope() = default;
  explicit ProfileScope(ProfileLabel& label);
  ~ProfileScope();
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

  // Low 32 bits of the high-resolution counter at entry; 0 = not measuring.
  std::uint32_t start = 0;
  ProfileRecord* record = nullptr;
  ProfileCallTree* tree = nullptr;
  std::uint32_t generation = 0;  // the run the scope was entered in
};

// Measures the rest of the enclosing block under a label built once.
#define VM_PROFILE_JOIN2(a, b) a##b
#define VM_PROFILE_JOIN(a, b) VM_PROFILE_JOIN2(a, b)
#define VM_PROFILE_SCOPE(text)                                          \
  static ProfileLabel VM_PROFILE_JOIN(vmProfileLabel_, __LINE__){text}; \
  ProfileScope VM_PROFILE_JOIN(vmProfileScope_, __LINE__) { VM_PROFILE_JOIN(vmProfileLabel_, __LINE__) }
