/*
 * Builds a small screen with a two-link notice and checks which taps reach a link, what the
 * listener hears and which owner is ambient meanwhile. The view subscribes to the handler with its
 * own lifetime and records each id. The table test rebuilds the whole screen for every case, so an
 * arrangement that hides, covers or rewrites something does not leak into the next one.
 */
#include "platform/scene/input/text_link_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

// Listens to a notice text's links the way a page does: with its own lifetime, noting who was ambient.
class NoticeView : public Component {
 public:
  std::vector<std::string> tapped;
  // Stays null until a tap is heard, which lets the refused cases check that no listener ran.
  Owner* ambientAtTap = nullptr;
  void Listen(TextLinkHandler& links) {
    links.onLinkTapped().Subscribe(lifetime(), [this](const std::string& id) {
      tapped.push_back(id);
      ambientAtTap = AmbientOwner::Current().Get();
    });
  }
};

// Public: the table's arrangements reach into it.
class TextLinkHandlerTest : public ::testing::Test {
 public:
  TextLinkHandlerTest() : runtime_(std::make_unique<ManualClock>()) { Build(); }
  // The body runs before the members are destroyed, so the scene is emptied while runtime_ still
  // exists.
  ~TextLinkHandlerTest() override { runtime_.scene().Clear(); }

  // A screen over a backdrop, holding a notice text with two links.
  void Build() {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->AddComponent<CanvasScaler>()->Apply(1080, 1920);
    GameObject* backdrop = GameObject::Create("Backdrop", canvas_);
    backdrop->transform().Stretch();
    backdrop->AddComponent<Image>();
    screen_ = GameObject::Create("Screen", canvas_);
    screen_->transform().Stretch();
    view_ = screen_->AddComponent<NoticeView>();
    notice_ = GameObject::Create("Notice", screen_);
    notice_->transform().sizeDelta = {600, 200};
    text_ = notice_->AddComponent<Text>();
    // One id is quoted and the other is not, so both ways of writing a link are covered.
    text_->text =
        "자세한 내용은 <link=\"terms\">이용약관</link>과 <link=privacy>개인정보 처리방침</link>을 확인하세요.";
    links_ = notice_->AddComponent<TextLinkHandler>();
    view_->Listen(*links_);
  }
  void Rebuild() {
    // The tick gives the destroyed canvas a frame to go before its replacement is built under the
    // same root.
    GameObject::Destroy(canvas_);
    runtime_.Tick();
    Build();
  }

  Runtime runtime_;
  GameObject* canvas_ = nullptr;
  GameObject* screen_ = nullptr;
  GameObject* notice_ = nullptr;
  Text* text_ = nullptr;
  TextLinkHandler* links_ = nullptr;
  NoticeView* view_ = nullptr;
};

TEST_F(TextLinkHandlerTest, ATapReachesOnlyALinkTheShownUncoveredTextHolds) {
  struct Case {
    const char* name;
    std::function<void(TextLinkHandlerTest&)> arrange;
    std::string id;
    TapResult expected;
  };
  // Each arrangement receives the fixture rather than captured objects, since Rebuild replaces
  // everything the pointers refer to. The rows cover both the link lookup (unknown, empty and
  // outdated ids) and the ways a touch is kept from the text. Blocked is expected only where
  // something else is drawn over it.
  const Case cases[] = {
      {"first link", [](TextLinkHandlerTest&) {}, "terms", TapResult::Clicked},
      {"second link", [](TextLinkHandlerTest&) {}, "privacy", TapResult::Clicked},
      {"an id the text does not hold", [](TextLinkHandlerTest&) {}, "policy", TapResult::NoHandler},
      {"the shown words are not the id", [](TextLinkHandlerTest&) {}, "이용약관", TapResult::NoHandler},
      {"a link without a value has the empty id",
       [](TextLinkHandlerTest& t) { t.text_->text = "<link>운영정책</link>"; }, "", TapResult::Clicked},
      {"the text changed since", [](TextLinkHandlerTest& t) { t.text_->text = "<link=policy>정책</link>"; }, "terms",
       TapResult::NoHandler},
      {"hidden text", [](TextLinkHandlerTest& t) { t.notice_->SetActive(false); }, "terms", TapResult::Inactive},
      {"hidden screen", [](TextLinkHandlerTest& t) { t.screen_->SetActive(false); }, "terms", TapResult::Inactive},
      {"a popup drawn above",
       [](TextLinkHandlerTest& t) {
         // Added as the canvas's last child, the popup lies over the screen and catches the touch
         // at the notice's centre.
         GameObject* popup = GameObject::Create("Popup", t.canvas_);
         popup->transform().Stretch();
         popup->AddComponent<Image>();
       },
       "terms", TapResult::Blocked},
      {"a group that takes taps away",
       [](TextLinkHandlerTest& t) { t.screen_->AddComponent<CanvasGroup>()->interactable = false; }, "terms",
       TapResult::NoHandler},
      {"touches turned off on the text", [](TextLinkHandlerTest& t) { t.links_->raycastTarget = false; }, "terms",
       TapResult::NoHandler},
      {"handler switched off", [](TextLinkHandlerTest& t) { t.links_->SetEnabled(false); }, "terms",
       TapResult::NoHandler},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    c.arrange(*this);
    EXPECT_EQ(TapLink(runtime_.scene(), notice_, c.id), c.expected);
    const bool clicked = c.expected == TapResult::Clicked;
    // For the link without a value this expects a list holding one empty string, which is not the
    // same as an empty list, so a tap that went unheard would still show.
    EXPECT_EQ(view_->tapped, clicked ? std::vector<std::string>{c.id} : std::vector<std::string>{});
    // The listener runs as its own owner, so a request it sends is on the page's behalf.
    EXPECT_EQ(view_->ambientAtTap, clicked ? static_cast<Owner*>(view_) : nullptr);
    // The ambient owner must be gone once the tap returns, whether or not it was delivered.
    EXPECT_EQ(AmbientOwner::Current().Get(), nullptr);
  }
}

TEST_F(TextLinkHandlerTest, PlainTapsGoThroughToTheButtonAboveTheText) {
  GameObject* card = GameObject::Create("Card", screen_);
  card->transform().sizeDelta = {800, 400};
  int opened = 0;
  // Declared after the counter, so it is destroyed first and the subscription ends while the
  // counter it refers to still exists.
  Lifetime lifetime;
  card->AddComponent<Button>()->onClick().Subscribe(lifetime, [&] { ++opened; });
  // As a child of the card, the text passes a plain tap up to the card's button, and the link
  // listener hears nothing.
  notice_->SetParent(card);
  EXPECT_EQ(runtime_.scene().Tap(card), TapResult::Clicked);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(view_->tapped.empty());
}

TEST_F(TextLinkHandlerTest, ListenerWhoseLifetimeEndedHearsNothingAndNullIsInactive) {
  EXPECT_EQ(TapLink(runtime_.scene(), nullptr, "terms"), TapResult::Inactive);
  EXPECT_EQ(links_->LinkIds(), (std::vector<std::string>{"terms", "privacy"}));
  view_->lifetime().End();
  // The result says that the text holds the link and the touch reached it, not that somebody was
  // listening.
  EXPECT_EQ(TapLink(runtime_.scene(), notice_, "terms"), TapResult::Clicked);
  EXPECT_TRUE(view_->tapped.empty());
  GameObject::Destroy(notice_);
  // No tick has run since Destroy, so the object can still be asked, and its pending destruction
  // alone makes it inactive.
  EXPECT_EQ(TapLink(runtime_.scene(), notice_, "terms"), TapResult::Inactive);
}

}  // namespace
}  // namespace platform
