#include "engine/main/object/NiObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

std::atomic<int> g_destroyed{0};

// A copyable object with two links that may point at the same child, and
// a link that may point outside the copied graph.
class TestNode : public NiObject {
  NiDeclareType

      public : ~TestNode() override {
    ++g_destroyed;
  }

  NiObject* CreateCopy(NiCloneContext& context) override {
    auto* copy = new TestNode;
    RegisterCopy(context, copy);
    copy->value = value;
    if (first != nullptr) copy->first = first->FindOrCreateCopy(context);
    if (second != nullptr) copy->second = second->FindOrCreateCopy(context);
    copy->outside = outside;
    return copy;
  }

  void FixUpCopy(NiCloneContext& context) override {
    NiObject::FixUpCopy(context);
    NiObject* copy = nullptr;
    if (!context.m_kCopies.GetAt(this, copy)) return;
    // A link out of the copied graph is re-pointed to a copy when one exists.
    NiObject* outsideCopy = nullptr;
    if (outside != nullptr && context.m_kCopies.GetAt(outside, outsideCopy)) {
      static_cast<TestNode*>(copy)->outside = outsideCopy;
    }
    for (NiObject* child : {first.Get(), second.Get()}) {
      bool processed = false;
      if (child != nullptr && !context.m_kProcessed.GetAt(child, processed)) {
        child->FixUpCopy(context);
      }
    }
  }

  int value = 0;
  NiObjectPtr first;
  NiObjectPtr second;
  NiObject* outside = nullptr;
};
NiImplementType(TestNode, NiObject);

class Plain : public NiObject {
  NiDeclareType
};
NiImplementType(Plain, NiObject);

TEST(RefObject, AnObjectLivesUntilItsLastUseIsReleased) {
  g_destroyed = 0;
  const std::int32_t objects = NiRefObject::GetTotalObjectCount();
  {
    NiObjectPtr a = new TestNode;
    EXPECT_EQ(a->GetRefCount(), 1u);
    EXPECT_EQ(NiRefObject::GetTotalObjectCount(), objects + 1);
    {
      NiObjectPtr b = a;
      NiObjectPtr c;
      c = b;
      EXPECT_EQ(a->GetRefCount(), 3u);
      c = a;  // the same object: no change
      EXPECT_EQ(a->GetRefCount(), 3u);
    }
    EXPECT_EQ(a->GetRefCount(), 1u);
    EXPECT_EQ(g_destroyed, 0);
  }
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_EQ(NiRefObject::GetTotalObjectCount(), objects);
}

TEST(RefObject, AssigningAnObjectReachedThroughTheOldOneKeepsItAlive) {
  g_destroyed = 0;
  NiPointer<TestNode> holder = new TestNode;
  holder->first = new TestNode;
  NiObject* child = holder->first;
  holder = static_cast<TestNode*>(child);  // the old holder owned the only other use
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_EQ(holder.Get(), child);
  EXPECT_EQ(child->GetRefCount(), 1u);
}

TEST(RefObject, ConcurrentReleasesDestroyAnObjectExactlyOnce) {
  for (int round = 0; round < 200; ++round) {
    g_destroyed = 0;
    auto* node = new TestNode;
    std::vector<NiObjectPtr> uses(8, NiObjectPtr(node));
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&, t] {
        while (!go) std::this_thread::yield();
        for (int i = t; i < 8; i += 4) {
          NiObjectPtr copy = uses[i];
          uses[i] = nullptr;
        }
      });
    }
    go = true;
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(g_destroyed, 1) << round;
  }
}

TEST(Object, CopyingAGraphCopiesASharedChildOnce) {
  NiPointer<TestNode> root = new TestNode;
  NiPointer<TestNode> child = new TestNode;
  TestNode elsewhere;
  elsewhere.IncRefCount();  // never released by a pointer
  root->value = 1;
  child->value = 2;
  root->first = child;
  root->second = child;
  child->outside = root;       // points back into the graph
  root->outside = &elsewhere;  // points outside it

  NiObjectPtr copy = root->Clone();
  auto* rootCopy = NiDynamicCast<TestNode>(copy.Get());
  ASSERT_NE(rootCopy, nullptr);
  EXPECT_NE(rootCopy, root.Get());
  EXPECT_EQ(rootCopy->value, 1);
  ASSERT_NE(rootCopy->first, nullptr);
  EXPECT_NE(rootCopy->first.Get(), child.Get());
  EXPECT_EQ(rootCopy->first.Get(), rootCopy->second.Get());
  auto* childCopy = static_cast<TestNode*>(rootCopy->first.Get());
  EXPECT_EQ(childCopy->value, 2);
  EXPECT_EQ(childCopy->outside, rootCopy);   // re-pointed by the fix-up pass
  EXPECT_EQ(rootCopy->outside, &elsewhere);  // nothing to re-point to
  childCopy->outside = nullptr;
  child->outside = nullptr;
}

TEST(Object, AClassWithoutItsOwnCopyYieldsTheObjectItself) {
  NiObjectPtr plain = new Plain;
  NiObjectPtr copy = plain->Clone();
  EXPECT_EQ(copy.Get(), plain.Get());
  EXPECT_EQ(plain->GetRefCount(), 2u);
}

TEST(Object, ACopyContextRemembersWhatItCopiedAndProcessed) {
  NiPointer<TestNode> node = new TestNode;
  NiCloneContext context;
  EXPECT_EQ(context.m_kCopies.GetBucketCount(), 37u);
  EXPECT_EQ(context.m_eNameMode, NiCloneContext::NAME_NONE);
  EXPECT_EQ(context.m_uiEffectMode, 1u);
  EXPECT_EQ(context.m_cAppendChar, '$');
  NiObjectPtr copy = node->CloneWith(context);
  EXPECT_EQ(node->FindOrCreateCopy(context), copy.Get());
  bool processed = false;
  EXPECT_TRUE(context.m_kProcessed.GetAt(node.Get(), processed));
  EXPECT_TRUE(processed);

  NiCloneContext::SetDefaultNameMode(NiCloneContext::NAME_UNIQUE);
  NiCloneContext::SetDefaultAppendChar('#');
  NiCloneContext named;
  EXPECT_EQ(named.m_eNameMode, NiCloneContext::NAME_UNIQUE);
  EXPECT_EQ(named.m_cAppendChar, '#');
  NiCloneContext::SetDefaultNameMode(NiCloneContext::NAME_NONE);
  NiCloneContext::SetDefaultAppendChar('$');
}

TEST(Object, EqualityOfTheBaseComparesClassNames) {
  NiObjectPtr a = new Plain;
  NiObjectPtr b = new Plain;
  NiObjectPtr c = new TestNode;
  EXPECT_TRUE(a->IsEqualTo(b));
  EXPECT_FALSE(a->IsEqualTo(c));
  EXPECT_FALSE(a->IsEqualTo(nullptr));
}

TEST(Object, DebugStringsDescribeTheBase) {
  NiObjectPtr plain = new Plain;
  NiDebugStringList strings;
  plain->AddDebugStrings(&strings);
  ASSERT_EQ(strings.GetSize(), 3u);
  EXPECT_STREQ(strings.GetAt(0), "--- NiObject ---");
  char address[64];
  std::snprintf(address, sizeof(address), "this = %p", static_cast<void*>(plain.Get()));
  EXPECT_STREQ(strings.GetAt(1), address);
  EXPECT_STREQ(strings.GetAt(2), "m_uiRefCount = 1");
}

TEST(Object, RegisteringForSaveNumbersEachObjectOnce) {
  NiObjectPtr a = new Plain;
  NiObjectPtr b = new Plain;
  NiObjectStream stream;
  EXPECT_TRUE(a->RegisterForSave(stream));
  EXPECT_FALSE(a->RegisterForSave(stream));
  EXPECT_TRUE(b->RegisterForSave(stream));
  EXPECT_EQ(stream.GetLinkID(a), 0);
  EXPECT_EQ(stream.GetLinkID(b), 1);
  EXPECT_EQ(stream.GetLinkID(nullptr), -1);
  EXPECT_EQ(stream.GetObjectAt(1), b.Get());
  EXPECT_EQ(a->GetRefCount(), 2u);  // the stream holds its registered objects
}

TEST(Object, BaseHooksDoNothing) {
  NiObjectPtr plain = new Plain;
  EXPECT_FALSE(plain->MayBeSkipped());
  EXPECT_EQ(plain->GetMemorySize(), 0u);
  EXPECT_EQ(plain->GetGroup(), nullptr);
  plain->SetGroup(nullptr);
  plain->ProcessHook(nullptr);
  EXPECT_EQ(plain->GetRefCount(), 1u);
}

}  // namespace
}  // namespace enginetest
