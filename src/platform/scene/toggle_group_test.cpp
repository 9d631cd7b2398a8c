#include "platform/scene/toggle_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

// Three toggles in one group; every reported change is written down as "<index><+|->".
class ToggleGroupTest : public ::testing::Test {
 public:
  ToggleGroupTest() : root_(std::make_unique<GameObject>("Root")) {
    group_ = root_->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create(("T" + std::to_string(i)).c_str(), root_.get());
      Toggle* t = go->AddComponent<Toggle>();
      t->onValueChanged().Subscribe(lifetime_, [this, i](bool on) { log_ += std::to_string(i) + (on ? "+" : "-"); });
      t->SetGroup(group_);
      toggles_.push_back(t);
    }
  }
  std::string States() const {
    std::string s;
    for (Toggle* t : toggles_) s += t->isOn() ? '1' : '0';
    return s;
  }

  Lifetime lifetime_;
  std::unique_ptr<GameObject> root_;
  ToggleGroup* group_ = nullptr;
  std::vector<Toggle*> toggles_;
  std::string log_;
};

TEST_F(ToggleGroupTest, KeepsOneOnAndReportsTheOldChoiceLeavingFirst) {
  struct Step {
    const char* what;
    bool allowSwitchOff;
    int start;  // toggle on (silently) before the step, -1 none
    int tap;
    const char* states;
    const char* log;
  };
  const Step steps[] = {
      {"tap on from none", false, -1, 1, "010", "1+"},
      {"another takes over", false, 0, 2, "001", "0-2+"},
      {"the one on refuses to go off", false, 1, 1, "010", ""},
      {"switch-off allowed", true, 1, 1, "000", "1-"},
      {"take over with switch-off allowed", true, 0, 1, "010", "0-1+"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    group_->allowSwitchOff = true;
    group_->SetAllTogglesOff(false);
    if (s.start >= 0) toggles_[s.start]->SetIsOnWithoutNotify(true);
    group_->allowSwitchOff = s.allowSwitchOff;
    log_.clear();
    toggles_[s.tap]->OnPointerClick();
    EXPECT_EQ(States(), s.states);
    EXPECT_EQ(log_, s.log);
  }
}

TEST_F(ToggleGroupTest, CodeFollowsTheSameRulesAndSilentChangesStaySilent) {
  toggles_[0]->SetIsOn(true);
  toggles_[0]->SetIsOn(false);  // refused: switching off is not allowed
  EXPECT_EQ(States(), "100");
  toggles_[2]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(log_, "0+");
  EXPECT_EQ(group_->ActiveToggle(), toggles_[2]);
}

TEST_F(ToggleGroupTest, AllOffWorksWhateverTheFlagAndKeepsIt) {
  for (bool send : {true, false}) {
    SCOPED_TRACE(send);
    toggles_[1]->SetIsOn(true);
    log_.clear();
    group_->SetAllTogglesOff(send);
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(log_, send ? "1-" : "");
    EXPECT_FALSE(group_->allowSwitchOff);
    EXPECT_FALSE(group_->AnyTogglesOn());
  }
}

TEST_F(ToggleGroupTest, JoiningWhileOnSwitchesTheOthersOffAndLeavingFreesTheToggle) {
  toggles_[0]->SetIsOn(true);
  GameObject* go = GameObject::Create("Late", root_.get());
  Toggle* late = go->AddComponent<Toggle>();
  late->SetIsOnWithoutNotify(true);
  log_.clear();
  late->SetGroup(group_);
  EXPECT_EQ(States(), "000");
  EXPECT_EQ(log_, "");  // a silent join
  late->SetGroup(nullptr);
  toggles_[1]->SetIsOn(true);
  EXPECT_TRUE(late->isOn());
  late->SetIsOn(false);  // outside any group it goes off freely
  EXPECT_FALSE(late->isOn());
}

TEST(ToggleGroupLifetime, AToggleOutlivingItsGroupOrTheOtherWayRoundIsSafe) {
  auto root = std::make_unique<GameObject>("Root");
  auto groupHolder = std::make_unique<GameObject>("Group");
  ToggleGroup* group = groupHolder->AddComponent<ToggleGroup>();
  Toggle* a = GameObject::Create("A", root.get())->AddComponent<Toggle>();
  {
    auto bHolder = std::make_unique<GameObject>("B");
    Toggle* b = bHolder->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    b->SetIsOn(true);
  }  // b is gone; the group no longer knows it
  EXPECT_EQ(group->toggles().size(), 1u);
  a->SetIsOn(true);
  EXPECT_TRUE(a->isOn());
  groupHolder.reset();
  EXPECT_EQ(a->group(), nullptr);
  a->SetIsOn(false);
  EXPECT_FALSE(a->isOn());
}

}  // namespace
}  // namespace platform
