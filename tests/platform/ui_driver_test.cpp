#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/ui_driver.h"

TEST(UiDriver, TapsOnlyWhatAPlayerCouldTap) {
  App app;
  UiDriver ui(app);
  int taps = 0;
  View& screen = app.SceneRoot().CreateChild("Screen");
  auto& ok = screen.CreateChild("Ok").AddComponent<Button>();
  ok.onClick.AddListener([&] { ++taps; });
  screen.CreateChild("Label").AddComponent<Text>("Hello");

  EXPECT_TRUE(ui.Tap("Screen/Ok"));
  ok.interactable = false;
  EXPECT_FALSE(ui.Tap("Screen/Ok"));
  ok.interactable = true;
  screen.SetActive(false);
  UiResult hidden = ui.Tap("Screen/Ok");
  EXPECT_FALSE(hidden);
  EXPECT_EQ(hidden.error, "Screen/Ok is hidden");
  EXPECT_FALSE(ui.Tap("Screen/Label"));
  EXPECT_FALSE(ui.Tap("Nowhere"));
  EXPECT_EQ(taps, 1);
}

TEST(UiDriver, TypesUtf8WithinTheLimitAndReadsTexts) {
  App app;
  UiDriver ui(app);
  View& form = app.SceneRoot().CreateChild("Form");
  auto& name = form.CreateChild("Name").AddComponent<TextInput>();
  name.characterLimit = 6;
  std::string submitted;
  name.onSubmit.AddListener([&](std::string s) { submitted = s; });

  ASSERT_TRUE(ui.Type("Form/Name", "Müller🙂xyz", true));
  EXPECT_EQ(submitted, "Müller");
  name.Backspace();
  EXPECT_EQ(name.text, "Mülle");
  name.SetText("");
  name.Insert("Ö🙂");
  name.Backspace();
  EXPECT_EQ(name.text, "Ö");
  EXPECT_EQ(ui.TextOf("Form"), "Ö");
  EXPECT_TRUE(ui.IsVisible("Form/Name"));
  EXPECT_NE(ui.DumpTree().find("Form/Name \"Ö\""), std::string::npos);
}
