#include "support/NkPathTree.h"

#include <cstring>
#include <new>

#include "support/NkKit.h"

namespace {

char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

int CompareNoCase(const char16_t* a, std::size_t an, const char16_t* b) {
  std::size_t i = 0;
  for (; i < an && b[i] != 0; ++i) {
    const char16_t x = Fold(a[i]);
    const char16_t y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < an) return 1;
  return b[i] == 0 ? 0 : -1;
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool HasDrive(const char16_t* path) { return path[0] != 0 && path[1] == u':'; }

}  // namespace

NkPathTree::NkPathTree(NkKit& kit) : kit_(kit) {}

NkPathTree::~NkPathTree() {
  Free(driveRoot_);
  Free(otherRoot_);
}

void NkPathTree::Free(Node* node) {
  if (node == nullptr) return;
  Free(node->left);
  Free(node->right);
  Free(node->children);
  kit_.FreeMemory(node->name);
  node->~Node();
  kit_.DeleteObject(node, sizeof(Node));
}

bool NkPathTree::Add(const char16_t* path) {
  if (path == nullptr || path[0] == 0) return false;
  Node** level = HasDrive(path) ? &driveRoot_ : &otherRoot_;
  const char16_t* p = path;
  bool any = false;
  while (*p != 0) {
    while (IsSeparator(*p)) ++p;
    if (*p == 0) break;
    const char16_t* start = p;
    while (*p != 0 && !IsSeparator(*p)) ++p;
    const std::size_t n = static_cast<std::size_t>(p - start);
    Node** at = level;
    while (*at != nullptr) {
      const int c = CompareNoCase(start, n, (*at)->name);
      if (c == 0) break;
      at = c < 0 ? &(*at)->left : &(*at)->right;
    }
    if (*at == nullptr) {
      auto* name = static_cast<char16_t*>(kit_.AllocMemory((n + 1) * sizeof(char16_t)));
      void* place = kit_.NewObject(sizeof(Node));
      if (name == nullptr || place == nullptr) {
        kit_.FreeMemory(name);
        kit_.DeleteObject(place, sizeof(Node));
        return false;
      }
      std::memcpy(name, start, n * sizeof(char16_t));
      name[n] = 0;
      *at = new (place) Node{name, nullptr, nullptr, nullptr};
      ++nodes_;
    }
    level = &(*at)->children;
    any = true;
  }
  return any;
}

bool NkPathTree::Contains(const char16_t* path) const {
  if (path == nullptr || path[0] == 0) return false;
  const Node* level = HasDrive(path) ? driveRoot_ : otherRoot_;
  const Node* found = nullptr;
  const char16_t* p = path;
  while (*p != 0) {
    while (IsSeparator(*p)) ++p;
    if (*p == 0) break;
    const char16_t* start = p;
    while (*p != 0 && !IsSeparator(*p)) ++p;
    const std::size_t n = static_cast<std::size_t>(p - start);
    const Node* at = level;
    while (at != nullptr) {
      const int c = CompareNoCase(start, n, at->name);
      if (c == 0) break;
      at = c < 0 ? at->left : at->right;
    }
    if (at == nullptr) return false;
    found = at;
    level = at->children;
  }
  return found != nullptr;
}
