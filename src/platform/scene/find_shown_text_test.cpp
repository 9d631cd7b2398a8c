/*
 * Fills one panel with labels that are hidden, tagged or doubled, then looks each text up from the
 * scene root and compares the object found.
 */
#include "platform/scene/find_shown_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

class FindShownTextTest : public ::testing::Test {
 protected:
  FindShownTextTest() : runtime_(std::make_unique<ManualClock>()) {}
  GameObject* Label(const char* name, const char* text, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : &root());
    go->AddComponent<Text>()->text = text;
    return go;
  }
  GameObject& root() { return runtime_.scene().root(); }
  Runtime runtime_;
};

TEST_F(FindShownTextTest, OnlyAShownLabelWithExactlyThatTextIsFound) {
  GameObject* panel = GameObject::Create("Panel", &root());
  // The first three labels are hidden in different ways: by their own active flag, by an inactive
  // parent, and by a disabled Text component on an active object.
  Label("Hidden", "숨김", panel)->SetActive(false);
  GameObject* parentHidden = GameObject::Create("Closed", panel);
  Label("Inside", "닫힘", parentHidden);
  parentHidden->SetActive(false);
  Label("Off", "꺼짐", panel)->GetComponent<Text>()->SetEnabled(false);
  GameObject* tagged = Label("Tagged", "<color=#ff0000>빨강</color>", panel);
  // Two labels read the same, so the lookup must return the earlier sibling.
  GameObject* first = Label("First", "같음", panel);
  Label("Second", "같음", panel);
  struct Case {
    const char* text;
    GameObject* found;
  };
  // The fragment "같" must find nothing although two labels begin with it, because the whole text
  // has to match.
  const Case cases[] = {
      {"숨김", nullptr}, {"닫힘", nullptr}, {"꺼짐", nullptr}, {"빨강", tagged},
      {"같음", first},   {"같", nullptr},   {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FindShownText(root(), c.text), c.found);
  }
}

}  // namespace
}  // namespace platform
