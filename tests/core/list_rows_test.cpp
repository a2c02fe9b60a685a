/*
 * Checks the helpers that fill a list with rows and find the container a row or renderer belongs
 * in. CloneRows places one clone of a template per array element and calls a set-up function with
 * the row's component and its model. The parent helpers ask for a container through an event whose
 * listener answers by calling the setter it is given. Where no container is found, the asking
 * component's view is destroyed, so callers must not use it after a false result.
 */
#include <string>
#include <vector>

#include "core/openers/parent_rule.h"
#include "models/wrestler.h"
#include "shell_fixture.h"

namespace {
// The log count compares against this text, so it must match the wording in the code under test.
constexpr const char* kUnavailable = "Parent not set, and default GameManager parent unavailable.";

class Row : public Component {
 public:
  Ptr<Models::Wrestler> model;
};

Ptr<Models::Wrestler> Named(const std::string& name) {
  auto w = MakePtr<Models::Wrestler>();
  w->name = name;
  return w;
}
}  // namespace

class ListRowsTest : public ShellTest {};

TEST_F(ListRowsTest, OneRowPerElementInOrderAnUnsetElementKeepingItsPlace) {
  View& content = app.SceneRoot().CreateChild("Content");
  auto models = MakeArray<Models::Wrestler>();
  models->push_back(Named("Ada"));
  // The unset element still gets its row, and set-up is called with a null model. Set-up functions
  // therefore have to test the model before reading it, as the one below does.
  models->push_back(nullptr);
  models->push_back(Named("Cy"));
  Template row("Row", [](View& v) { v.AddComponent<Row>(); });
  std::vector<std::string> seen;
  size_t made = CloneRows<Row>(row, content, models, [&](Row& r, const Ptr<Models::Wrestler>& m) {
    r.model = m;
    seen.push_back(m ? m->name : "(unset)");
  });
  // The result counts the rows that were set up, including the one for the unset element.
  EXPECT_EQ(made, 3u);
  EXPECT_EQ(seen, (std::vector<std::string>{"Ada", "(unset)", "Cy"}));
  ASSERT_EQ(content.ChildCount(), 3u);
  EXPECT_EQ(content.Child(0)->Name(), "Row(Clone)");
  EXPECT_EQ(content.Child(2)->GetComponent<Row>()->model, models->at(2)) << "the row shares the model";
}

TEST_F(ListRowsTest, NothingIsSetUpWithoutContentArrayOrRowComponent) {
  View& content = app.SceneRoot().CreateChild("Content");
  auto one = MakeArray<Models::Wrestler>();
  one->push_back(Named("Ada"));
  Template row("Row", [](View& v) { v.AddComponent<Row>(); });
  int setUps = 0;
  auto count = [&](Row&, const Ptr<Models::Wrestler>&) { ++setUps; };

  // Three ways to have nothing to do: no container, no array, and an array without elements. Each
  // returns 0 and leaves the content without children.
  EXPECT_EQ(CloneRows<Row>(row, Ref<View>(), one, count), 0u);
  EXPECT_EQ(CloneRows<Row>(row, content, Array<Models::Wrestler>(), count), 0u);
  EXPECT_EQ(CloneRows<Row>(row, content, MakeArray<Models::Wrestler>(), count), 0u);
  EXPECT_EQ(content.ChildCount(), 0u);
  // A frame without the row's component is placed but not set up.
  EXPECT_EQ(CloneRows<Row>(Template("Frame", [](View&) {}), content, one, count), 0u);
  // The frame was cloned into the content although the call returned 0, so the result is not the
  // number of children added.
  EXPECT_EQ(content.ChildCount(), 1u);
  EXPECT_EQ(setUps, 0);
}

TEST_F(ListRowsTest, ARowWhoseSetUpClosesTheListStopsTheLoop) {
  View& content = app.SceneRoot().CreateChild("Content");
  auto models = MakeArray<Models::Wrestler>();
  for (const char* n : {"Ada", "Bo", "Cy"}) models->push_back(Named(n));
  int setUps = 0;
  CloneRows<Row>(Template("Row", [](View& v) { v.AddComponent<Row>(); }), content, models,
                 [&](Row&, const Ptr<Models::Wrestler>&) {
                   ++setUps;
                   // Set-up destroys the container during the first of three rows. The loop has to
                   // notice this before it clones the next one, or it would add children to a
                   // destroyed view.
                   content.Destroy();
                 });
  EXPECT_EQ(setUps, 1);
}

TEST_F(ListRowsTest, ARendererWithAContainerGoesOnOneWithoutRemovesItself) {
  View& list = app.SceneRoot().CreateChild("List");
  Row& renderer = app.SceneRoot().CreateChild("Renderer").AddComponent<Row>();
  Events::RequestParent request;
  // The listener answers during the request by passing its view to the setter, so the container is
  // filled in by the time the call returns.
  request.AddListener([&](Events::ParentSetter set) { set(list); });
  Ref<View> container;
  EXPECT_TRUE(RequestParentOrRemove(renderer, request, container));
  EXPECT_TRUE(container.Is(&list));

  // No answer and no shell: the renderer's view goes.
  views.shell->GetView().Destroy();
  Ref<View> none;
  Events::RequestParent unanswered;
  // The Ref is taken beforehand because the call destroys the view; it then tests false, where a
  // plain reference would dangle.
  Ref<View> rendererView(renderer.GetView());
  EXPECT_FALSE(RequestParentOrRemove(renderer, unanswered, none));
  EXPECT_FALSE(rendererView);
  EXPECT_EQ(log.Count(LogLevel::Warning, kUnavailable), 1);
}

TEST_F(ListRowsTest, ARowNobodyAnswersRemovesItselfAnAnsweredOneKeepsTheContainer) {
  View& list = app.SceneRoot().CreateChild("List");
  Row& lonely = app.SceneRoot().CreateChild("Lonely").AddComponent<Row>();
  Ref<View> lonelyView(lonely.GetView());
  Ref<View> lonelyParent;
  Events::RequestParent unanswered;
  // The shell is still there in this test, yet the unanswered row is removed instead of going to
  // the shell's panel. RequestParentContainer, by contrast, would fall back to that panel.
  RequestRowParent(lonely, unanswered, lonelyParent);
  EXPECT_FALSE(lonelyView);

  Row& row = app.SceneRoot().CreateChild("Row").AddComponent<Row>();
  Events::RequestParent request;
  request.AddListener([&](Events::ParentSetter set) { set(list); });
  Ref<View> parent;
  RequestRowParent(row, request, parent);
  EXPECT_TRUE(parent.Is(&list));
  // An answered row stays alive and visible; only the parent reference has been filled in.
  EXPECT_TRUE(row.GetView().ActiveInHierarchy());
}
