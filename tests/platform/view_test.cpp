#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/template.h"
#include "platform/text.h"
#include "platform/view.h"
#include "support/test_components.h"

TEST(View, FindsChildrenByExactNameAndPath) {
  App app;
  View& card = app.SceneRoot().CreateChild("Card");
  View& plate = card.CreateChild("NamePlate");
  View& bar = plate.CreateChild("HPBar");
  card.CreateChild("NamePlateX");

  EXPECT_EQ(card.Find("NamePlate"), &plate);
  EXPECT_EQ(card.Find("NamePlate/HPBar"), &bar);
  EXPECT_EQ(card.Find("nameplate"), nullptr);  // exact, case matters
  EXPECT_EQ(card.Find("NamePlate/Missing"), nullptr);
  EXPECT_EQ(app.FindView("Card/NamePlate/HPBar"), &bar);
  EXPECT_EQ(bar.Path(), "Card/NamePlate/HPBar");
}

TEST(View, ActiveInHierarchyFollowsHiddenAncestors) {
  App app;
  View& parent = app.SceneRoot().CreateChild("Parent");
  View& child = parent.CreateChild("Child");
  View& grandchild = child.CreateChild("Grandchild");

  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());

  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  child.SetActive(true);
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
}

TEST(View, EnableAndDisableHooksFollowAncestorChanges) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& parent = app.SceneRoot().CreateChild("Parent");
  View& child = parent.CreateChild("Child");
  View& hiddenChild = parent.CreateChild("Hidden");
  hiddenChild.SetActive(false);
  child.AddComponent<Recorder>(j, "child");
  hiddenChild.AddComponent<Recorder>(j, "hidden");
  j.clear();

  parent.SetActive(false);
  parent.SetActive(true);
  // The hidden child never changes state, so it sees no hooks.
  EXPECT_EQ(j, (Journal{"child.OnDisable", "child.OnEnable"}));
}

TEST(View, DestroyDetachesAtOnceAndRefsTestFalse) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& list = app.SceneRoot().CreateChild("List");
  View& row = list.CreateChild("Row");
  auto& rec = row.AddComponent<Recorder>(j, "row");
  Ref<View> rowRef(row);
  Ref<Recorder> recRef(rec);
  j.clear();

  row.Destroy();
  EXPECT_FALSE(rowRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(list.ChildCount(), 0u);
  EXPECT_EQ(list.Find("Row"), nullptr);
  EXPECT_EQ(j, (Journal{"row.OnDisable", "row.OnDestroy"}));
  row.Destroy();  // a second destroy is harmless
  app.Advance(0.1);
  EXPECT_EQ(j.size(), 2u);
}

TEST(View, EmptyingAndRefillingInOneFrameLeavesOnlyTheNewRows) {
  App app;
  View& list = app.SceneRoot().CreateChild("List");
  Template row("Row", [](View& v) { v.AddComponent<Text>("row"); });
  for (int i = 0; i < 3; ++i) Instantiate(row, list);

  list.DestroyChildren();
  Instantiate(row, list);
  Instantiate(row, list);
  EXPECT_EQ(list.ChildCount(), 2u);
  app.Advance(0.05);
  ASSERT_EQ(list.ChildCount(), 2u);
  for (View* v : list.Children()) EXPECT_EQ(v->Name(), "Row(Clone)");
}
