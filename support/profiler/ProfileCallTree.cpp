#include "support/profiler/ProfileCallTree.h"

#include <algorithm>
#include <functional>

namespace {

bool ByName(const std::unique_ptr<ProfileNode>& node, const char* name) {
  return std::less<const char*>()(node->figures.name, name);
}

}  // namespace

ProfileNode* ProfileNode::FindChild(const char* name) const {
  const auto it = std::lower_bound(children.begin(), children.end(), name, ByName);
  return it != children.end() && (*it)->figures.name == name ? it->get() : nullptr;
}

ProfileNode* ProfileNode::AddChild(const char* name) {
  const auto it = std::lower_bound(children.begin(), children.end(), name, ByName);
  auto node = std::make_unique<ProfileNode>();
  node->figures.name = name;
  node->parent = this;
  return children.insert(it, std::move(node))->get();
}

ProfileCallTree::ProfileCallTree(std::uint32_t thread) : threadId(thread), current(&root) {
  root.figures.name = "root";
  root.figures.shortest = 0.0f;
}
