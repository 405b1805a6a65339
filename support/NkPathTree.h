#pragma once
// The kit's path tree: two ordered trees of path components, one for paths
// with a drive letter and one for the others. Components are split at "\"
// and "/" and compared without regard to case; each component node owns
// the tree of the components below it.
#include <cstddef>

class NkKit;

class NkPathTree {
 public:
  explicit NkPathTree(NkKit& kit);
  ~NkPathTree();
  NkPathTree(const NkPathTree&) = delete;
  NkPathTree& operator=(const NkPathTree&) = delete;

  bool Add(const char16_t* path);
  bool Contains(const char16_t* path) const;
  std::size_t NodeCount() const { return nodes_; }

 private:
  struct Node {
    char16_t* name;
    Node* left;
    Node* right;
    Node* children;
  };
  void Free(Node* node);

  NkKit& kit_;
  Node* driveRoot_ = nullptr;
  Node* otherRoot_ = nullptr;
  std::size_t nodes_ = 0;
};
