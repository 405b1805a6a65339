#include "net/ITZObjectContainer.h"

#include <gtest/gtest.h>

#include "net/ITZObjectPtr.h"
#include "net/ITZPerson.h"
#include "net/ITZSession.h"
#include "net/ITZSessionPool.h"
#include "net/ITZSessionTable.h"
#include "net/tests/server/TestNetClient.h"

namespace {

using nettest::RecordingPerson;

struct Pool {
  ITZSessionPool pool;
  ITZSessionTable table;
  explicit Pool(std::int32_t count) {
    EXPECT_TRUE(pool.Create(&table, count, 65000, 1000, 0,
                            [](std::int32_t) { return std::make_unique<RecordingPerson>(); }));
  }
  ITZObjectContainer& Sessions() { return *table.Sessions(); }
  RecordingPerson& Person(std::int32_t index) {
    return *static_cast<RecordingPerson*>(pool.GetPerson(index + 1));
  }
};

TEST(ITZObjectList, PopsInOrderAndRemovesFromAnyPlace) {
  ITZObjectPtr a, b, c;
  ITZObjectList list;
  EXPECT_EQ(list.PopFront(), nullptr);
  list.PushBack(&a);
  list.PushBack(&b);
  list.PushBack(&c);
  EXPECT_EQ(list.Count(), 3);
  list.Remove(&b);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.Contains(&b));
  EXPECT_EQ(list.PopFront(), &a);
  EXPECT_EQ(list.PopFront(), &c);
  EXPECT_EQ(list.PopFront(), nullptr);
  EXPECT_EQ(list.Count(), 0);
  list.PushBack(&b);
  list.Remove(&b);
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ITZSessionPool, BuildsSessionsWithOwnersAndBoundsItsLookups) {
  Pool p(2);
  EXPECT_EQ(p.pool.GetPerson(0), nullptr);
  EXPECT_EQ(p.pool.GetPerson(3), nullptr);
  EXPECT_EQ(p.table.GetSession(-1), nullptr);
  EXPECT_EQ(p.table.GetSession(2), nullptr);
  for (std::int32_t i = 0; i < 2; ++i) {
    ITZSession* session = p.table.GetSession(i);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Index(), i);
    EXPECT_EQ(session->Owner(), p.pool.GetPerson(i + 1));
    EXPECT_EQ(p.pool.GetPerson(i + 1)->PersonId(), i + 1);
    EXPECT_EQ(p.pool.GetPerson(i + 1)->Session(), session);
    EXPECT_EQ(session->GetState(), ITZSession::kIdle);
    EXPECT_FALSE(session->Busy());
  }
  // Every pointer object is active from the start, each on its own session.
  ITZObjectContainer* pointers = p.table.Pointers();
  EXPECT_EQ(pointers->ActiveList()->Count(), 2);
  EXPECT_EQ(pointers->FreeList()->Count(), 0);
  EXPECT_EQ(static_cast<ITZObjectPtr*>(pointers->ActiveList()->Head())->Session(), p.table.GetSession(0));
  EXPECT_EQ(p.Sessions().FreeList()->Count(), 2);
  EXPECT_EQ(p.Sessions().CloseQueue()->Capacity(), 2);
}

TEST(ITZObjectContainer, SessionEventsWaitForTheMainThreadDelivery) {
  Pool p(2);
  ITZSession* session = p.Sessions().TakeSession(1);
  ASSERT_EQ(session, p.table.GetSession(1));
  EXPECT_EQ(p.Sessions().PendingList()->Count(), 1);
  EXPECT_EQ(p.Person(1).opened.load(), 0);
  EXPECT_EQ(p.Sessions().TakeSession(1), nullptr);  // waiting for its opened event
  p.table.DeliverEvents();
  EXPECT_EQ(p.Person(1).opened.load(), 1);
  EXPECT_TRUE(session->InUse());
  EXPECT_EQ(p.Sessions().ActiveList()->Count(), 1);

  p.Sessions().Release(session);
  p.Sessions().Release(session);  // a second release before delivery adds nothing
  EXPECT_EQ(p.Person(1).closed.load(), 0);
  EXPECT_EQ(p.Sessions().CloseQueue()->Count(), 1);
  p.table.DeliverEvents();
  EXPECT_EQ(p.Person(1).closed.load(), 1);
  EXPECT_FALSE(session->Busy());
  EXPECT_EQ(p.Sessions().FreeList()->Count(), 2);
  p.Sessions().Release(session);  // not in use: nothing
  EXPECT_EQ(p.Sessions().CloseQueue()->Count(), 0);
  EXPECT_EQ(p.Sessions().TakeSession(1), session);
}

TEST(ITZObjectContainer, ASessionReleasedBeforeItsOpenedEventGetsBothInOrder) {
  Pool p(2);
  ITZSession* session = p.Sessions().TakeSession(0);
  ASSERT_NE(session, nullptr);
  p.Sessions().Release(session);
  ITZSession* other = p.Sessions().TakeSession(1);
  // One delivery: opened first, so the closed event finds it in use.
  p.table.DeliverEvents();
  EXPECT_EQ(p.Person(0).opened.load(), 1);
  EXPECT_EQ(p.Person(0).closed.load(), 1);
  EXPECT_FALSE(session->Busy());
  EXPECT_EQ(p.Person(1).opened.load(), 1);
  EXPECT_EQ(p.Person(1).closed.load(), 0);
  // Released twice (by the main thread, then by the worker), closed once.
  p.Sessions().Release(other);
  p.Sessions().Release(other);
  EXPECT_EQ(p.Sessions().CloseQueue()->Count(), 1);
  p.table.DeliverEvents();
  EXPECT_EQ(p.Person(1).closed.load(), 1);
  EXPECT_FALSE(other->Busy());
  EXPECT_EQ(p.Sessions().ActiveList()->Count(), 0);
  EXPECT_EQ(p.Sessions().FreeList()->Count(), 2);
}

TEST(ITZObjectContainer, WithoutACloseQueueEventsHappenAtOnce) {
  ITZObjectContainer persons;
  ASSERT_TRUE(persons.CreatePersons(3, 1, [](std::int32_t) { return std::make_unique<RecordingPerson>(); }));
  auto* first = static_cast<RecordingPerson*>(persons.TakeFree());
  ASSERT_EQ(first, persons.Object(0));
  EXPECT_EQ(first->opened.load(), 1);
  EXPECT_TRUE(first->InUse());
  first->connectionValue[2] = 5;
  persons.Release(first);
  EXPECT_EQ(first->closed.load(), 1);
  EXPECT_FALSE(first->InUse());
  EXPECT_EQ(persons.FreeList()->Count(), 3);
  EXPECT_EQ(persons.Object(3), nullptr);
  // Released objects go to the back; opening resets the connection values.
  EXPECT_EQ(persons.TakeFree(), persons.Object(1));
  EXPECT_EQ(persons.TakeFree(), persons.Object(2));
  EXPECT_EQ(persons.TakeFree(), first);
  EXPECT_EQ(first->connectionValue[2], -1);
  EXPECT_EQ(persons.TakeFree(), nullptr);
}

TEST(ITZObjectContainer, CreateWithoutTheFlagMakesOnlyTheLists) {
  ITZObjectContainer sessions;
  ASSERT_TRUE(sessions.CreateSessions(4, 0));
  EXPECT_EQ(sessions.Count(), 0);
  EXPECT_NE(sessions.PendingList(), nullptr);
  EXPECT_EQ(sessions.CloseQueue()->Capacity(), 4);
  EXPECT_EQ(sessions.TakeFree(), nullptr);
  EXPECT_EQ(sessions.TakeSession(0), nullptr);
}

}  // namespace
