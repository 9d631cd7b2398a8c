#pragma once

// The feature fixture of the novel wizard's steps and edits: records as their openers make them, pushing a step, and
// the popups they answer with.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/user_prefs.h"
#include "home/main/state_main.h"
#include "net/messages/mypage_messages.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "writing/novels/novel_edit_state_param.h"
#include "writing/novels/wizard/make_novel_state_param.h"

namespace novelsteps {

inline const std::string kPages = "UICanvas/PagePanel/";
inline const std::string kPopups = "UICanvas/PopupPanel/";

// The signed-in writer's client, past the main screen's first-run tutorial.
class StepFixture : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleWriter, WithPreference("Tutorial", 1)); }

  // A wizard record as the openers make it, in the writer's first world of the kind novels are made in.
  std::shared_ptr<MakeNovelStateParam> NewRecord() {
    auto record = std::make_shared<MakeNovelStateParam>();
    const WorldViewList_Ack worlds = Call(&ShopRequests::ReqWorldViewList, 5, false, 1, 20);
    EXPECT_FALSE(worlds.worldlist.data.empty()) << "the writer takes part in no world";
    if (!worlds.worldlist.data.empty()) {
      record->SetWorldList(worlds.worldlist.data);
      record->worldKey = worlds.worldlist.data.front().world_key;
      record->worldName = worlds.worldlist.data.front().title;
    }
    record->senderState =
        gm().CurrentState() ? gm().CurrentState()->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
    ForgetRequests();
    return record;
  }

  // Pushes the state with the record and waits until it is current and its requests are over.
  template <class State>
  State* Push(std::shared_ptr<AbstractGameStateParam> record, const std::string& name) {
    gm().PushStateAsync<State>(std::move(record));
    if (!WaitForState(name) || !Settle() || !WaitForQuietWire(name)) return nullptr;
    return Current<State>();
  }

  // Back to the main screen, whatever is on it.
  void BackToMain() {
    gm().PopAllStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(5), nullptr, nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
    ASSERT_TRUE(Settle());
    ForgetRequests();
  }

  // The writer's book of that name as the backend has it now.
  BookPage_Ack BookPage(const std::string& name) {
    for (int page = 1; page <= 3; ++page) {
      const MyBookList_Ack books = Call(&ServiceRequests::ReqMyMainBookList, true, page, 20);
      for (const BookStructure& book : books.booklist.data)
        if (book.book_nm == name || book.title == name) return Call(&ReadingRequests::ReqBookPage, book.book_key);
    }
    ADD_FAILURE() << "the writer has no book " << name;
    return {};
  }
  // The settings screen's record of that book, as it pushes an edit.
  std::shared_ptr<NovelEditStateParam> EditRecord(const std::string& name) {
    auto record = std::make_shared<NovelEditStateParam>();
    record->novelInfo = BookPage(name);
    ForgetRequests();
    return record;
  }

  void SetMinor(int minor) {
    if (UserPrefs* user = world().User()) user->minor = minor;
  }

  // The shown popup of that kind (its text, empty while none shows); Confirm taps its first button.
  template <class Popup>
  Popup* Shown() {
    platform::GameObject* go = host().Find(kPopups + std::string(Popup::kTypeName));
    return go && go->activeInHierarchy() ? go->template GetComponent<Popup>() : nullptr;
  }
  template <class Popup>
  std::string ShownText() {
    Popup* popup = Shown<Popup>();
    return popup && popup->TxtContents() ? popup->TxtContents()->text : std::string();
  }
  template <class Popup>
  void Confirm() {
    Popup* popup = Shown<Popup>();
    ASSERT_NE(popup, nullptr) << Popup::kTypeName << " is not shown";
    // A popup takes taps once it has opened; a message has its confirm button, a question its yes.
    platform::Button* button =
        popup->btnConfirm && popup->btnConfirm->gameObject().activeInHierarchy() ? popup->btnConfirm : popup->btnYes;
    EXPECT_TRUE(RunUntil([&] { return host().Tap(&button->gameObject()) == platform::TapResult::Clicked; },
                         std::string(Popup::kTypeName) + " taking the tap"));
    EXPECT_TRUE(RunUntil([&] { return !gm().IsAnyPopupActive(); }, "the popup closed"));
    host().RunFrames(2);
  }

  // Closes every popup shown, the request layer's included.
  void CloseAllPopups() {
    for (int i = 0; i < 5 && gm().IsAnyPopupActive(); ++i) {
      if (Shown<UI::UI_Popup_Common_AB>())
        Confirm<UI::UI_Popup_Common_AB>();
      else if (Shown<UI::UI_Popup_Common_A>())
        Confirm<UI::UI_Popup_Common_A>();
      else if (Shown<UI::UI_Popup_Common_B>())
        Confirm<UI::UI_Popup_Common_B>();
      else
        break;
    }
    if (!gm().IsAnyPopupActive()) return;
    std::string open;
    if (platform::GameObject* panel = host().Find("UICanvas/PopupPanel"))
      for (size_t i = 0; i < panel->childCount(); ++i)
        if (panel->child(i)->activeInHierarchy()) open += panel->child(i)->name() + " ";
    ADD_FAILURE() << "a popup of another kind stays open: " << open;
  }

  // A record of the current screen's parameter, as the wizard's steps hand it on.
  std::shared_ptr<MakeNovelStateParam> CurrentRecord() {
    GameState::AbstractGameState* state = gm().CurrentState();
    return state ? std::dynamic_pointer_cast<MakeNovelStateParam>(state->StateParam) : nullptr;
  }
};

}  // namespace novelsteps
