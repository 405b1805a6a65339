#pragma once
// The call tree of one thread during a profiling run: a node per label
// under each parent, children kept sorted by the label's name pointer.
#include <cstdint>
#include <memory>
#include <vector>

#include "support/profiler/ProfileLabel.h"

struct ProfileNode {
  ProfileRecord figures;
  ProfileNode* parent = nullptr;
  std::vector<std::unique_ptr<ProfileNode>> children;

  ProfileNode* FindChild(const char* name) const;
  // Inserts a new child in order; the caller holds the profiler's lock.
  ProfileNode* AddChild(const char* name);
};

struct ProfileCallTree {
  explicit ProfileCallTree(std::uint32_t thread);

  std::uint32_t threadId;
  std::int32_t depth = 0;
  ProfileNode root;
  ProfileNode* current;
};
