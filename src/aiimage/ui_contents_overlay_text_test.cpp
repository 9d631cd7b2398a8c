/*
 * Checks the text box laid on a card and the panel in which such a text is entered, each in a
 * booted guest session. The first fixture puts one user's box on a card of known size and calls
 * its drag and selection methods directly. The second mounts the entry panel and works it through
 * Show and its click handlers. Results that come from layout are read only after RunFrames, while
 * drags, font steps and selection can be read at once.
 */
#include "aiimage/ui_contents_overlay_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "aiimage/ui_drag_object.h"
#include "aiimage/ui_photo_card_input_text.h"
#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "testing/feature_fixture.h"

namespace {

using platform::Vector2;
using UI::UI_Contents_Overlay_Text;
using UI::UI_PhotoCard_Input_Text;

// A 900 × 1200 card centred on the canvas, with one text box on it.
class OverlayTextTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    card = platform::GameObject::Create("Card", gm().UICanvas());
    // Half of this size, 450 by 600, is the reach the drag test expects from the card's centre.
    card->transform().sizeDelta = {900, 1200};
    box = MakeBox(false);
  }
  UI_Contents_Overlay_Text* MakeBox(bool isPhotoCard) {
    UI_Contents_Overlay_Text* made = UI_Contents_Overlay_Text::BuildUnder(card, "Box");
    made->Initialize(&gm(), &card->transform(), isPhotoCard);
    // Gives the new box a frame to start up and be laid out before a test reads its sizes.
    host().RunFrames(1);
    return made;
  }
  Vector2 Centre() const {
    const platform::Rect r = box->transform().worldRect();
    return r.center();
  }
  void DragTo(Vector2 p) {
    platform::PointerEventData e;
    e.position = p;
    box->OnDrag(e);
  }

  platform::GameObject* card = nullptr;
  UI_Contents_Overlay_Text* box = nullptr;
};

TEST_F(OverlayTextTest, ALongTextWrapsAtTheBoxWidthAfterAFrameAndAShortOneKeepsItsOwn) {
  const float maxWidth = box->MAX_WIDTH;
  // The limit is the template's width as the box found it when it woke, not the default in the
  // field.
  EXPECT_EQ(maxWidth, UI_Contents_Overlay_Text::kTemplateSize.x);
  box->SetData("짧은 글", platform::Text::kAlignCenter, platform::Color::White());
  host().RunFrames(1);
  const float shortWidth = box->rtfTextArea->sizeDelta.x;
  EXPECT_LT(shortWidth, maxWidth);
  EXPECT_NEAR(shortWidth, box->txtText->preferredWidth(), 0.5f);
  EXPECT_EQ(box->rtfRoot->sizeDelta, box->rtfTextArea->sizeDelta) << "the box follows its text";

  // Sixty wide letters at font size 40 measure far more than 600, so this text takes the wrapping
  // path.
  const std::string longText(60, 'W');
  box->SetData(longText, platform::Text::kAlignLeft, platform::Color::White());
  host().RunFrames(1);
  EXPECT_EQ(box->rtfTextArea->sizeDelta.x, maxWidth);
  EXPECT_GT(box->rtfTextArea->sizeDelta.y, box->txtText->preferredHeight()) << "wrapped onto more lines";
  EXPECT_EQ(box->rtfRoot->sizeDelta, box->rtfTextArea->sizeDelta);
  EXPECT_EQ(box->TextMesh()->alignment, platform::Text::kAlignLeft);

  // Short again: the preferred width comes back.
  box->SetData("짧은 글", platform::Text::kAlignCenter, platform::Color::White());
  host().RunFrames(2);
  // The wrap must leave no trace: had the fitter not been set back to the preferred width, the
  // area would still be 600 wide.
  EXPECT_NEAR(box->rtfTextArea->sizeDelta.x, shortWidth, 0.5f);
}

TEST_F(OverlayTextTest, ASelectedBoxFollowsTheDragWithItsCentreKeptOnTheCard) {
  const platform::Rect c = card->transform().worldRect();
  const Vector2 mid = c.center();
  const Vector2 before = Centre();
  // Dragged before anything is selected, so the box must not move.
  DragTo({mid.x + 100, mid.y + 100});
  EXPECT_EQ(Centre(), before) << "an unselected box stays";

  box->SetSelected(true);
  struct Case {
    const char* name;
    Vector2 pointer, expected;
  };
  // Each axis is held on its own. A pointer 2000 to the right ends 450 from the centre with its
  // height unchanged, and one 601 above ends at 600. The cases share one box and start where the
  // last one ended, so each move also proves that the shift is worked out from the box's current
  // place.
  const Case cases[] = {
      {"inside", {mid.x + 100, mid.y - 50}, {mid.x + 100, mid.y - 50}},
      {"past the right edge", {mid.x + 2000, mid.y}, {mid.x + 450, mid.y}},
      {"past the lower left corner", {mid.x - 2000, mid.y - 2000}, {mid.x - 450, mid.y - 600}},
      {"past the top", {mid.x, mid.y + 601}, {mid.x, mid.y + 600}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DragTo(k.pointer);
    EXPECT_NEAR(Centre().x, k.expected.x, 0.01f);
    EXPECT_NEAR(Centre().y, k.expected.y, 0.01f);
    EXPECT_EQ(box->transform().positionZ, UI_Contents_Overlay_Text::kDepth);
  }
}

TEST_F(OverlayTextTest, TheHandleGrowsAndShrinksOnePointAStepBetweenTheBounds) {
  UI::UI_DragObject* handle = box->dragObject;
  ASSERT_NE(handle, nullptr);
  // Feeds the handle pointer positions. It compares each with the one before, so the order of
  // these steps matters and the same position twice means no movement.
  auto step = [&](Vector2 to) {
    platform::PointerEventData e;
    e.position = to;
    handle->OnDrag(e);
  };
  box->txtText->fontSize = 48;
  step({100, -100});  // far along the reference direction: one point only
  EXPECT_EQ(box->txtText->fontSize, 49);
  step({300, -300});
  // The step before reaches 50; this one asks for 51 and is held back.
  step({400, -400});
  EXPECT_EQ(box->txtText->fontSize, 50) << "no bigger than 50";
  step({400, -400});  // no movement shrinks by one
  EXPECT_EQ(box->txtText->fontSize, 49);
  step({0, 0});  // back against the direction
  EXPECT_EQ(box->txtText->fontSize, 48);
  EXPECT_EQ(handle->prevPos.x, 0);
  box->txtText->fontSize = 6;
  // The pointer already rests at (0, 0), so all five steps are without movement and shrink. The
  // first takes 6 to 5 and the other four are clamped there.
  for (int i = 0; i < 5; ++i) step({0, 0});
  EXPECT_EQ(box->txtText->fontSize, UI_Contents_Overlay_Text::kMinFontSize);
}

TEST_F(OverlayTextTest, SelectionShowsTheControlsAndADesignsBoxNeverItsHandle) {
  UI_Contents_Overlay_Text* design = MakeBox(true);
  for (UI_Contents_Overlay_Text* b : {box, design}) {
    SCOPED_TRACE(b->IsPhotoCard() ? "design's" : "user's");
    for (bool selected : {true, false}) {
      b->SetSelected(selected);
      EXPECT_EQ(b->ObjOutline()->activeSelf(), selected);
      EXPECT_EQ(b->btnDelete->gameObject().activeSelf(), selected);
      EXPECT_EQ(b->btnModify->gameObject().activeSelf(), selected);
      EXPECT_EQ(b->dragObject->gameObject().activeSelf(), selected && !b->IsPhotoCard());
    }
  }
  // A design's box takes its values from its label as the design set them.
  design->txtText->text = "디자인";
  design->txtText->alignment = platform::Text::kAlignRight;
  // A second Initialize reads the label again, which is how the text and alignment set just above
  // reach the box's own fields without SetData.
  design->Initialize(&gm(), &card->transform(), true);
  EXPECT_EQ(design->text, "디자인");
  EXPECT_EQ(design->alignOption, platform::Text::kAlignRight);
  // Its buttons report the box.
  UI_Contents_Overlay_Text* deleted = nullptr;
  // Set long after the buttons were wired; it still works because the handler is looked up when
  // the click comes.
  design->onDelete = [&](UI_Contents_Overlay_Text& b) { deleted = &b; };
  // The delete button is inactive on an unselected box, so the box is selected before the tap.
  design->SetSelected(true);
  host().RunFrames(1);
  host().Tap(&design->btnDelete->gameObject());
  EXPECT_EQ(deleted, design);
}

class EntryPanelTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    panel = MountTemplate<UI_PhotoCard_Input_Text>("Entry");
    panel->Init(&gm());
    // The panel has been initialised but not shown with a text; each test calls Show with its own
    // values.
    host().RunFrames(1);
  }
  platform::Text* Shown() { return panel->inputText->TextMesh(); }
  UI_PhotoCard_Input_Text* panel = nullptr;
};

TEST_F(EntryPanelTest, ThreeAlignTapsBringBackTheStartingAlignment) {
  for (int start : UI_PhotoCard_Input_Text::ALIGN_OPTIONS) {
    SCOPED_TRACE(start);
    panel->Show("글", start, 1, 1, 1, 1);
    // A result of 0 from rfind with start position 0 means the name begins with this prefix.
    EXPECT_EQ(panel->AlignSpriteName(Shown()->alignment).rfind("icon_align_", 0), 0u);
    // The three alignments follow one another in a ring, so from any of them the third tap lands
    // on the start again.
    for (int i = 0; i < 3; ++i) panel->OnClickAlign();
    EXPECT_EQ(Shown()->alignment, start);
  }
  EXPECT_EQ(UI_PhotoCard_Input_Text::AlignSpriteName(platform::Text::kAlignLeft), "icon_align_left");
  EXPECT_EQ(UI_PhotoCard_Input_Text::AlignSpriteName(platform::Text::kAlignCenter), "icon_align_center");
  EXPECT_EQ(UI_PhotoCard_Input_Text::AlignSpriteName(platform::Text::kAlignRight), "icon_align_right");
}

TEST_F(EntryPanelTest, TheSwatchMarkFollowsTheColourAndStaysWhereItWasForAnUnknownOne) {
  // The test goes on to use swatches 0 and 1, so with fewer it has to stop here.
  ASSERT_GE(panel->unitColors.size(), 2u);
  platform::GameObject* mark = &panel->imgSelectedColor->gameObject();
  panel->Show("", platform::Text::kAlignCenter, 1, 1, 1, 1);
  // The mark is moved by making it a child of the chosen swatch's button, so its parent tells
  // which colour is marked.
  EXPECT_EQ(mark->parent(), &panel->unitColors[0].btnColor->gameObject()) << "white is the first swatch";
  // A white mark would not show on the white swatch, so it takes a colour of its own there and is
  // white on the next one.
  EXPECT_EQ(panel->imgSelectedColor->color, UI_PhotoCard_Input_Text::COLOR_SELECTED_ON_WHITE);
  panel->OnClickColor(1);
  EXPECT_EQ(mark->parent(), &panel->unitColors[1].btnColor->gameObject());
  EXPECT_EQ(panel->imgSelectedColor->color, platform::Color::White());
  EXPECT_EQ(Shown()->color, panel->unitColors[1].imgColor->color);
  // No swatch has this colour. The mark stays under swatch 1 only because that was picked just
  // before, so this step depends on the click above.
  panel->Show("", platform::Text::kAlignCenter, 0.123f, 0.5f, 0.5f, 1);
  EXPECT_EQ(mark->parent(), &panel->unitColors[1].btnColor->gameObject());
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_FALSE(panel->objColorList->activeSelf());
  // Without an index the call opens or closes the colour list; with one it picks that swatch.
  panel->OnClickColor();
  EXPECT_TRUE(panel->objColorList->activeSelf());
  panel->OnClickColor();
  EXPECT_FALSE(panel->objColorList->activeSelf());
}

TEST_F(EntryPanelTest, TheCountFollowsTheTextAndCompletingHandsOnItsValues) {
  panel->Show("안녕", platform::Text::kAlignRight, 1, 1, 1, 1);
  // Read from the field, so the test holds whatever the limit is.
  const std::string limit = std::to_string(panel->inputText->CharacterLimit());
  EXPECT_EQ(panel->txtTextCount->text, "2/" + limit);
  EXPECT_EQ(panel->inputText->PlaceHolderText(), TxtMgr::Get("InputField_Placehold_2"));
  // The moon lies outside the basic plane and takes two UTF-16 units, the space and the syllable
  // one each, which makes 4 where counting characters would give 3.
  panel->inputText->SetText("🌙 달", true);
  EXPECT_EQ(panel->txtTextCount->text, "4/" + limit) << "counted in UTF-16 units";
  std::string text;
  int align = 0;
  panel->onComplete = [&](const std::string& t, int a, platform::Color) { text = t, align = a; };
  panel->OnClickCompleteText();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // The text handed on is the edited one, not the one given to Show, while the alignment is still
  // Show's because no align tap came between.
  EXPECT_EQ(text, "🌙 달");
  EXPECT_EQ(align, platform::Text::kAlignRight);
}

}  // namespace
