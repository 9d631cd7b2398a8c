/*
 * Checks the view catalogue from both sides: names against numbers, and numbers against panels.
 * The tests walk the whole member table where a rule holds for every member, and use fixed lists
 * for the borders and for input that must be refused.
 */
#include "app/views/ui_header.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = UIHeader::EName;

TEST(UIHeaderTest, EveryMemberRoundTripsThroughNumberAndName) {
  const WrapperObject<E> names;
  // Counts up from zero along with the table, so a gap, a duplicate or a member out of order fails
  // where it occurs.
  int32_t expected = 0;
  for (const EnumMember<E>& m : EnumMembers<E>::Get()) {
    SCOPED_TRACE(std::string(m.name));
    EXPECT_EQ(names[m.value], expected);
    EXPECT_EQ(names[expected], m.value);
    EXPECT_EQ(names.ToString(names[expected]), m.name);
    EXPECT_EQ(UINameOf(m.name), m.value);
    ++expected;
  }
}

TEST(UIHeaderTest, ForeignNamesAreNoMembers) {
  const WrapperObject<E> names;
  // Near misses of real names: wrong case, a trailing space, a qualified name and a number written
  // as text.
  for (std::string_view foreign :
       {"", "UI_Page_Foo", "ui_page_main", "UI_Page_Main ", "UIHeader.UI_Page_Main", "UI_Popup_Common_a", "53"}) {
    EXPECT_FALSE(names.HasValue(foreign)) << foreign;
    EXPECT_FALSE(UINameOf(foreign).has_value()) << foreign;
  }
  // One past the last member and, below, one before the first; both give an empty name.
  EXPECT_EQ(ToString(static_cast<E>(191)), "");
  EXPECT_EQ(ToString(static_cast<E>(-1)), "");
}

TEST(UIHeaderTest, PanelFollowsTheNumberNotTheName) {
  struct Case {
    std::string_view name;
    int32_t number;
    UIPanel panel;
  };
  // The rows sit on and next to the markers, where an off-by-one in PanelOf would show, and cover
  // views whose prefix disagrees with their panel.
  const Case cases[] = {
      {"POPUP_PANEL", 0, UIPanel::None},
      {"UI_Popup_Common", 1, UIPanel::Popup},
      {"UI_Page_Survey_Example", 49, UIPanel::Popup},
      {"UI_Popup_Info", 50, UIPanel::Popup},
      {"MAX_POPUP_PANEL", 51, UIPanel::None},
      {"PAGE_PANEL", 52, UIPanel::None},
      {"UI_Page_Logo", 53, UIPanel::Page},
      {"UI_Page_Main", 56, UIPanel::Page},
      {"UI_Page_Dashboard_Message", 165, UIPanel::Page},
      {"UI_Popup_Shop_Buy_Bg", 166, UIPanel::Page},
      {"UI_Popup_WorldTagList", 170, UIPanel::Page},
      {"UI_Popup_Widget", 172, UIPanel::Page},
      {"UI_Page_Webview", 173, UIPanel::Page},
      {"UI_Page_AIimage_Photocard", 182, UIPanel::Page},
      {"MAX_PAGE_PANEL", 183, UIPanel::None},
      {"CONTENTS_PANEL", 184, UIPanel::None},
      {"UI_ContentsUnit_Character_Stat_Button_Edit", 185, UIPanel::Contents},
      {"MAX_CONTENTS_PANEL", 186, UIPanel::None},
      {"TOP_PANEL", 187, UIPanel::None},
      {"UI_Top_FadeInOut", 188, UIPanel::Top},
      {"UI_Top_Debug", 189, UIPanel::Top},
      {"MAX_TOP_PANEL", 190, UIPanel::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const std::optional<E> member = UINameOf(c.name);
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(static_cast<int32_t>(*member), c.number);
    EXPECT_EQ(PanelOf(*member), c.panel);
  }
  // Casting an unknown number is allowed because the enum has a fixed underlying type.
  for (int32_t outside : {-1, 191, 1000}) {
    EXPECT_EQ(PanelOf(static_cast<E>(outside)), UIPanel::None) << outside;
  }
}

// A member belongs to a panel exactly when it lies strictly between that panel's markers.
TEST(UIHeaderTest, MarkersBracketTheirPanelAndHaveNone) {
  const UIPanel panels[] = {UIPanel::Popup, UIPanel::Page, UIPanel::Contents, UIPanel::Top};
  for (const EnumMember<E>& m : EnumMembers<E>::Get()) {
    // Works the panel out again from the markers alone, so PanelOf and PanelMarkers are checked
    // against each other. It stays None for the markers themselves.
    UIPanel between = UIPanel::None;
    for (UIPanel p : panels) {
      const auto [open, close] = PanelMarkers(p);
      if (m.value == open || m.value == close) {
        EXPECT_EQ(PanelOf(m.value), UIPanel::None) << m.name;
      }
      if (m.value > open && m.value < close) between = p;
    }
    EXPECT_EQ(PanelOf(m.value), between) << m.name;
  }
  EXPECT_THROW(PanelMarkers(UIPanel::None), std::invalid_argument);
}

}  // namespace
