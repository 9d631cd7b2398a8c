#include "testscenes/input_field_test_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "app/host/game_manager.h"
#include "kit/writing/copy_input_field_tmp.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/software_keyboard.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

platform::Button* AddButton(const char* name, platform::GameObject& parent, float x) {
  platform::GameObject* object = platform::GameObject::Create(name, &parent);
  object->transform().sizeDelta = {80, 40};
  object->transform().anchoredPosition = {x, -900};
  object->AddComponent<platform::Image>();
  return object->AddComponent<platform::Button>();
}

// The scene's parts on a full-screen object: the field (its lower offset at -300) with its log and scroll bar (its
// lower offset at -280), the info and debug labels, the bottom menu and the buttons along the bottom.
template <class Scene>
struct Placed {
  Scene* scene = nullptr;
  CopyInputField_TMP* field = nullptr;
  platform::RectTransform* scrollbar = nullptr;
  platform::RectTransform* menu = nullptr;
};

template <class Scene>
Placed<Scene> Place(testhost::TestHost& host) {
  auto tree = std::make_unique<platform::GameObject>("InputFieldTestScene");
  tree->transform().Stretch();
  Placed<Scene> placed;
  placed.field = CopyInputField_TMP::BuildUnder(tree.get(), "if1", {800, 600});
  platform::GameObject* log = platform::GameObject::Create("Log", &placed.field->gameObject());
  placed.field->logText = log->AddComponent<platform::Text>();
  platform::GameObject* bar = platform::GameObject::Create("Scrollbar", tree.get());
  bar->transform().sizeDelta = {20, 560};
  placed.scrollbar = &bar->transform();
  platform::GameObject* menu = platform::GameObject::Create("BottomMenu", tree.get());
  menu->transform().sizeDelta = {1080, 120};
  placed.menu = &menu->transform();
  auto* scene = tree->AddComponent<Scene>();
  scene->if1 = placed.field;
  scene->verticalScrollbar = placed.scrollbar;
  scene->bottomMenu = placed.menu;
  scene->posInfoText = platform::GameObject::Create("posInfoText", tree.get())->AddComponent<platform::Text>();
  scene->debugText = platform::GameObject::Create("debugText", tree.get())->AddComponent<platform::Text>();
  scene->printSelectStringButton = AddButton("print", *tree, -400);
  if constexpr (std::is_same_v<Scene, InputFieldTestScene>) {
    scene->toggleOutsideTouchClose = AddButton("toggle", *tree, -250);
    scene->hideKeyboardButton = AddButton("hide", *tree, -100);
    scene->italicButton = AddButton("italic", *tree, 50);
    scene->boldButton = AddButton("bold", *tree, 200);
    scene->underlineButton = AddButton("underline", *tree, 350);
  }
  placed.scene = scene;
  host.host().UICanvas()->Adopt(std::move(tree));
  host.RunFrames(1);
  return placed;
}

class InputFieldTestScenes : public ::testing::Test {
 protected:
  platform::SoftwareKeyboard& keyboard() { return host_.runtime().keyboard(); }
  void Tap(platform::Button* button) {
    EXPECT_EQ(host_.Tap(&button->gameObject()), platform::TapResult::Clicked);
    host_.RunFrames(1);
  }
  testhost::TestHost host_;
};

TEST_F(InputFieldTestScenes, ActivationMessages) {
  const struct {
    bool hasKeyboard;
    bool shown;
    int anchor;
    const char* message;
  } cases[] = {
      {false, false, 3, "KeyBoard is Null"},    {false, true, 3, "KeyBoard is Null"},
      {true, true, 0, "KeyBoard Activate 0"},   {true, true, 12, "KeyBoard Activate 12"},
      {true, false, 12, "KeyBoard Enactivate"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InputFieldTestScene::ActivationMessage(c.hasKeyboard, c.shown, c.anchor), c.message);
}

// The field and its scroll bar end 230 below their first place plus the keyboard, the menu rides on the keyboard,
// and the info label reads its height; a keyboard taller than the screen or put away moves them along.
TEST_F(InputFieldTestScenes, ThePartsFollowTheKeyboard) {
  Placed<InputFieldTestScene> placed = Place<InputFieldTestScene>(host_);
  const float field = placed.scene->orgY1;
  const float bar = placed.scene->orgY2;
  EXPECT_FLOAT_EQ(field, -300);
  EXPECT_FLOAT_EQ(bar, -280);
  EXPECT_TRUE(placed.field->shouldHideMobileInput);
  EXPECT_FALSE(placed.scene->consumesOutsideTouches);
  placed.field->Select();
  const struct {
    int height;
    bool shown;
    const char* info;
  } cases[] = {
      {600, true, "Rate:600/Default:600\nVisible:True\n70\nHeight:600 / RHeight:600"},
      {2500, true, "Rate:2500/Default:2500\nVisible:True\n1970\nHeight:2500 / RHeight:2500"},
      {0, true, "Rate:0/Default:0\nVisible:True\n-530\nHeight:0 / RHeight:0"},
      {-40, true, "Rate:0/Default:0\nVisible:True\n-530\nHeight:0 / RHeight:0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    keyboard().SetShownHeight(c.height);
    host_.RunFrames(1);
    const float h = static_cast<float>(std::max(0, c.height));
    EXPECT_FLOAT_EQ(placed.field->transform().offsetMin().y, field + h - 230);
    EXPECT_FLOAT_EQ(placed.scrollbar->offsetMin().y, bar + h - 230);
    EXPECT_FLOAT_EQ(placed.menu->anchoredPosition.y, h);
    EXPECT_EQ(placed.scene->posInfoText->text, c.info);
    // The same offsets every frame: nothing creeps.
    host_.RunFrames(2);
    EXPECT_FLOAT_EQ(placed.field->transform().offsetMin().y, field + h - 230);
  }
  keyboard().SetShownHeight(600);
  placed.field->DeactivateInputField(false, true);
  host_.RunFrames(1);
  EXPECT_EQ(placed.scene->posInfoText->text, "Rate:0/Default:0\nVisible:False\n-530\nHeight:0 / RHeight:0");
  EXPECT_FLOAT_EQ(placed.menu->anchoredPosition.y, 0);
}

// Activating logs the keyboard's state into the field's log; the buttons print the selection, put tags at the caret,
// flip the outside-touch choice and put the keyboard away.
TEST_F(InputFieldTestScenes, TheButtonsWorkOnTheField) {
  keyboard().SetShownHeight(700);
  Placed<InputFieldTestScene> placed = Place<InputFieldTestScene>(host_);
  CopyInputField_TMP& field = *placed.field;
  field.SetText("오늘의 문장");
  field.SetSelection(3, 3);
  field.Select();
  host_.RunFrames(1);
  EXPECT_NE(field.logText->text.find("KeyBoard Activate 3"), std::string::npos) << field.logText->text;

  field.SetSelection(0, 2);
  Tap(placed.scene->printSelectStringButton);
  EXPECT_TRUE(field.logText->text.ends_with("\n0-2 : 오늘")) << field.logText->text;

  const struct {
    platform::Button* button;
    const char* tags;
  } tags[] = {{placed.scene->italicButton, "<i></i>"},
              {placed.scene->boldButton, "<B></B>"},
              {placed.scene->underlineButton, "<U></U>"}};
  for (const auto& t : tags) {
    SCOPED_TRACE(t.tags);
    field.SetText("가");
    field.SetSelection(1, 1);
    Tap(t.button);
    EXPECT_EQ(field.text(), std::string("가") + t.tags);
  }
  // Deleting the last character inside a pair takes the emptied pair away.
  field.SetText("가<i>나</i>");
  field.Select();
  host_.RunFrames(1);
  field.SetSelection(5, 5);
  ASSERT_TRUE(field.Backspace());
  EXPECT_EQ(field.text(), "가");

  Tap(placed.scene->toggleOutsideTouchClose);
  EXPECT_TRUE(placed.scene->consumesOutsideTouches);
  Tap(placed.scene->toggleOutsideTouchClose);
  EXPECT_FALSE(placed.scene->consumesOutsideTouches);

  field.Select();
  host_.RunFrames(1);
  ASSERT_TRUE(keyboard().IsShownFor(field));
  Tap(placed.scene->hideKeyboardButton);
  EXPECT_FALSE(keyboard().visible());
  EXPECT_FALSE(field.isFocused());
  EXPECT_NE(field.logText->text.find("hideKeyboardButton Clicked"), std::string::npos);
}

// Beside a web view the field and scroll bar end 230 above the keyboard, the menu rides on it, the activation goes to
// the debug label; after the scene is gone the field's activation reaches nobody.
TEST_F(InputFieldTestScenes, BesideAWebViewThePartsSitAboveTheKeyboard) {
  Placed<InputFieldTestSceneWebView> placed = Place<InputFieldTestSceneWebView>(host_);
  EXPECT_TRUE(placed.field->shouldHideMobileInput);
  keyboard().SetShownHeight(640);
  placed.field->SetText("본문");
  placed.field->SetSelection(2, 2);
  placed.field->Select();
  host_.RunFrames(1);
  EXPECT_EQ(placed.scene->debugText->text, "KeyBoard Activate 2");
  EXPECT_FLOAT_EQ(placed.field->transform().offsetMin().y, 640 + 230);
  EXPECT_FLOAT_EQ(placed.scrollbar->offsetMin().y, 640 + 230);
  EXPECT_FLOAT_EQ(placed.menu->anchoredPosition.y, 640);
  placed.field->DeactivateInputField(false, true);
  host_.RunFrames(1);
  EXPECT_FLOAT_EQ(placed.field->transform().offsetMin().y, 230);

  placed.field->SetSelection(0, 1);
  Tap(placed.scene->printSelectStringButton);
  EXPECT_TRUE(placed.field->logText->text.ends_with("\n0-1 : 본")) << placed.field->logText->text;

  // The field moved out of the scene, then the scene destroyed.
  placed.field->gameObject().SetParent(host_.host().UICanvas());
  platform::GameObject::Destroy(&placed.scene->gameObject());
  host_.RunFrames(1);
  placed.field->Select();
  host_.RunFrames(1);
  EXPECT_TRUE(placed.field->isFocused());
}

}  // namespace
