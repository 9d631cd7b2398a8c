/*
 * Checks the toolkit's input field against the keyboard it shares with the native one. Focus and
 * keyboard height are compared after each step, because losing the keyboard to another field must
 * clear focus without lowering it, while deactivating or hiding the field must lower it.
 */
#include "platform/scene/input_field.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/native_input_field.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() : runtime_(std::make_unique<ManualClock>()) {
    runtime_.keyboard().SetShownHeight(700);
    GameObject* go = GameObject::Create("Email", &runtime_.scene().root());
    go->transform().sizeDelta = {600, 80};
    input_ = go->AddComponent<InputField>();
    // The placeholder stays null, so SetText is also exercised without one.
    input_->textComponent = GameObject::Create("Text", go)->AddComponent<Text>();
  }
  Runtime runtime_;
  InputField* input_ = nullptr;
};

TEST_F(InputFieldTest, ATapFocusesAndShowsTheKeyboardUntilDeactivated) {
  EXPECT_EQ(runtime_.scene().Tap(&input_->gameObject()), TapResult::Clicked);
  EXPECT_TRUE(input_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 700);
  input_->DeactivateInputField();
  EXPECT_FALSE(input_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 0);

  // A field that is not interactable turns the tap itself away, so focus is not even attempted.
  input_->interactable = false;
  EXPECT_NE(runtime_.scene().Tap(&input_->gameObject()), TapResult::Clicked);
  EXPECT_FALSE(input_->isFocused());
}

TEST_F(InputFieldTest, FocusIsLostToAnotherInputAndWhenHidden) {
  GameObject* other = GameObject::Create("Native", &runtime_.scene().root());
  auto* native = other->AddComponent<NativeInputField>();
  input_->ActivateInputField();
  native->Select();
  EXPECT_FALSE(input_->isFocused());
  // The height stays at 700 because the keyboard passes to the native field instead of closing.
  EXPECT_EQ(runtime_.keyboard().height(), 700);

  // The same handover the other way round: the native field must give up its focus.
  input_->ActivateInputField();
  EXPECT_FALSE(native->isFocused());
  // Hiding the object disables the component, which deactivates it and closes the keyboard.
  input_->gameObject().SetActive(false);
  EXPECT_FALSE(input_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 0);
}

TEST_F(InputFieldTest, TextIsShownOnItsLabel) {
  input_->SetText("name@example.com");
  EXPECT_EQ(input_->text(), "name@example.com");
  EXPECT_EQ(input_->textComponent->text, "name@example.com");
}

}  // namespace
}  // namespace platform
