/*
 * Each listener records its own call, so these tests can check the order, lifetime and removal
 * rules of an event from what was recorded. Where a listener has an owner, the owner is a
 * component in a small view tree, and destroying its view ends the listener, between two raises or
 * in the middle of one.
 */
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/event.h"
#include "support/test_components.h"

TEST(Event, ListenersRunInOrderAndTwiceWhenAddedTwice) {
  Event<int> e;
  std::vector<int> seen;
  auto fn = [&](int v) { seen.push_back(v); };
  e.AddListener(fn);
  e.AddListener([&](int v) { seen.push_back(-v); });
  e.AddListener(fn);
  e.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{3, -3, 3}));
  Event<> empty;
  empty.Invoke();  // no listeners: nothing happens
}

TEST(Event, ListenerOfADeadOwnerIsNeverCalled) {
  Event<> e;
  App app;
  int calls = 0;
  View& screen = app.SceneRoot().CreateChild("Screen");
  auto& owner = screen.AddComponent<Runner>();
  e.AddListener(owner, [&] { ++calls; });
  e.Invoke();
  screen.Destroy();
  e.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST(Event, RaiseWalksASnapshot) {
  Event<> e;
  App app;
  std::vector<std::string> seen;
  View& a = app.SceneRoot().CreateChild("A");
  auto& ownerB = app.SceneRoot().CreateChild("B").AddComponent<Runner>();
  // The first listener destroys the second's owner and adds a new listener.
  e.AddListener(a.AddComponent<Runner>(), [&] {
    seen.push_back("first");
    ownerB.GetView().Destroy();
    e.AddListener([&] { seen.push_back("added"); });
  });
  e.AddListener(ownerB, [&] { seen.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  // This raise's snapshot holds the listener added last time, but not the further one that "first"
  // adds now, so "added" appears once.
  e.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Event, RemovedListenerStopsRunning) {
  Event<> e;
  int calls = 0;
  ListenerId id = e.AddListener([&] { ++calls; });
  e.Invoke();
  e.RemoveListener(id);
  e.Invoke();
  EXPECT_EQ(calls, 1);
}
