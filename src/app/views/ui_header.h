/*
 * Numbers the views and sorts them into panels by range. PanelOf goes from a member to its panel
 * and PanelMarkers from a panel to the two members that enclose it, so both rest on the same
 * marker numbers. ToString and UINameOf translate between members and their names. The order of
 * the members therefore carries meaning: moving a view past a marker moves it to another panel.
 */
#pragma once

// The catalogue of named views. A view class, its template asset and its member here share one name;
// the member's number decides the panel the view lives on and keys the view manager's maps.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/views/wrapper_object.h"

// The numbers run from 0 to 190 without a gap, and the round-trip test counts along with them.
// Inserting a view in the middle means renumbering everything after it, markers included, and
// changes the keys of those views.
struct UIHeader {
  // Four marker pairs (POPUP_PANEL/MAX_POPUP_PANEL and so on) bracket the panels and name no view.
  enum class EName : int32_t {
    // As this marker is zero, a value-initialised EName names no view and has no panel.
    POPUP_PANEL = 0,
    UI_Popup_Common = 1,
    UI_Popup_Common_A = 2,
    UI_Popup_Common_AB = 3,
    UI_Popup_Common_B = 4,
    UI_Popup_Common_C = 5,
    UI_Popup_Common_D = 6,
    UI_Popup_Common_E = 7,
    UI_Popup_Common_F = 8,
    UI_Popup_Common_G = 9,
    UI_Popup_Common_G2 = 10,
    UI_Popup_Common_deleteID = 11,
    UI_Popup_Common_Embedded = 12,
    UI_Popup_Common_H = 13,
    UI_Popup_Webview = 14,
    UI_Popup_Apply_World = 15,
    UI_Popup_World_Member_Withdraw = 16,
    UI_Popup_World_FullList = 17,
    UI_Popup_Shop_Payment = 18,
    UI_Popup_Shop_Payment_Complete = 19,
    UI_Popup_Shop_Agreements = 20,
    UI_Popup_ForEditor = 21,
    UI_Popup_TagList = 22,
    UI_Popup_Select_Book = 23,
    UI_Popup_Withdraw = 24,
    UI_Popup_UserLevel_Info = 25,
    UI_Popup_WorldLevel_Info = 26,
    UI_Popup_Use_SupportItem = 27,
    UI_Popup_Support_Detail = 28,
    UI_Popup_Report = 29,
    UI_Popup_Contest_1 = 30,
    UI_Popup_Event = 31,
    UI_Popup_Notice = 32,
    UI_Popup_Tutorial = 33,
    UI_Popup_SelectBank = 34,
    UI_Popup_Set_BankAccountInfo = 35,
    UI_Popup_Edit_Email = 36,
    UI_Popup_Outlink = 37,
    UI_Popup_Loading = 38,
    UI_Popup_Media_Upload = 39,
    UI_Popup_Shop_RewardAd = 40,
    UI_Popup_ImageSelect = 41,
    UI_Popup_Character_Component_Add = 42,
    UI_Popup_Character_Modal_Menu = 43,
    UI_Popup_MediaPlayer = 44,
    UI_Popup_Character_TitleLink_Edit = 45,
    UI_Popup_Star = 46,
    UI_Popup_PopularCharacter = 47,
    UI_Popup_Survey = 48,
    UI_Page_Survey_Example = 49,
    UI_Popup_Info = 50,
    // Has to stay above the popups' numbers. The next marker follows directly, so no view can fall
    // between two panels.
    MAX_POPUP_PANEL = 51,
    // The pages are the numbers 53 to 182.
    PAGE_PANEL = 52,
    UI_Page_Logo = 53,
    UI_Page_Login = 54,
    UI_Page_Sign_Up = 55,
    UI_Page_Main = 56,
    UI_Page_Writer_Register = 57,
    UI_Page_Writer_Register_JP = 58,
    UI_Page_My_InfoEdit = 59,
    UI_Page_MyItems = 60,
    UI_Page_World_RequestList = 61,
    UI_Page_LevelDetail = 62,
    UI_Page_WorldList = 63,
    UI_Page_OtherUser_Info = 64,
    UI_Page_Workroom_Novel_List = 65,
    UI_Page_Mission = 66,
    UI_Page_Achievement_Detail = 67,
    UI_Page_RecommendStory = 68,
    UI_Page_WorldList_Original = 69,
    UI_Page_Book_List = 70,
    UI_Page_ChapterWriting_WorldBuilding = 71,
    UI_Page_ChapterWriting_Situation = 72,
    UI_Page_Writing_NewBook = 73,
    UI_Page_Writing_New_Introduce = 74,
    UI_Page_Writing_New_Hashtag = 75,
    UI_Page_Writing_New_Note = 76,
    UI_Page_Writing_Editor = 77,
    UI_Page_Writing_Publish = 78,
    UI_Page_MakeNovel_World = 79,
    UI_Page_MakeNovel_With = 80,
    UI_Page_MakeNovel_Title = 81,
    UI_Page_MakeNovel_Image = 82,
    UI_Page_MakeNovel_Image_With = 83,
    UI_Page_MakeNovel_Genre = 84,
    UI_Page_MakeNovel_Character = 85,
    UI_Page_MakeNovel_Introduce = 86,
    UI_Page_MakeNovel_Notice = 87,
    UI_Page_EditNovel_Title = 88,
    UI_Page_EditNovel_Image = 89,
    UI_Page_EditNovel_Genre = 90,
    UI_Page_EditNovel_Character = 91,
    UI_Page_EditNovel_Introduce = 92,
    UI_Page_Write_Page = 93,
    UI_Page_Register_Novel = 94,
    UI_Page_Write_Page_SelectBook = 95,
    UI_Page_World_Home = 96,
    UI_Page_World_Daily_Members = 97,
    UI_Page_World_Vote_Members = 98,
    UI_Page_Widget_Package = 99,
    UI_Page_Widget_Package_Detail = 100,
    UI_Page_World_View = 101,
    UI_Page_Novel = 102,
    UI_Page_Chapter_Viewer = 103,
    UI_Page_NovelComment = 104,
    UI_Page_NovelReply = 105,
    UI_Page_Binding_Info = 106,
    UI_Page_Binding = 107,
    UI_Page_MakeWorld_Name = 108,
    UI_Page_MakeWorld_Image = 109,
    UI_Page_MakeWorld_HashTag = 110,
    UI_Page_MakeWorld_Introduce = 111,
    UI_Page_World_Add_New = 112,
    UI_Page_World_Members = 113,
    UI_Page_World_Category_Detail_List = 114,
    UI_Page_World_Manage_ApplyDetail = 115,
    UI_Page_World_Manage_ApplyMember = 116,
    UI_Page_WorldCategory_SelectList = 117,
    UI_Page_WorldCategory_Edit = 118,
    UI_Page_WorldCategory_Edit_V2 = 119,
    UI_Page_WorldBuilding_Edit = 120,
    UI_Page_World_Detail_Category = 121,
    UI_Page_World_Talk = 122,
    UI_Page_World_Reply = 123,
    UI_Page_WorldCategory_Comment = 124,
    UI_Page_WorldCategory_Reply = 125,
    UI_Page_World_Setup_ApplyForm = 126,
    UI_Page_Edit_World = 127,
    UI_Page_EditWorld_Name = 128,
    UI_Page_EditWorld_Image = 129,
    UI_Page_EditWorld_HashTag = 130,
    UI_Page_EditWorld_Introduce = 131,
    UI_Page_Novel_List = 132,
    UI_Page_Shop = 133,
    UI_Page_Shop_Coins = 134,
    UI_Page_Coin_History = 135,
    UI_Page_Payment_Select = 136,
    UI_Page_Shop_Buy_Energy = 137,
    UI_Page_Energy_History = 138,
    UI_Page_NovelEdit = 139,
    UI_Page_Book_Add = 140,
    UI_Page_Search = 141,
    UI_Page_Request_Charge = 142,
    UI_Page_Settings = 143,
    UI_Page_Settings_LoginInfo = 144,
    UI_Page_Settings_WriterInfo = 145,
    UI_Page_Settings_Device = 146,
    UI_Page_Settings_Notice = 147,
    UI_Page_Settings_FAQ = 148,
    UI_Page_Settings_PushNoti = 149,
    UI_Page_My_ProfileImage = 150,
    UI_Page_Webview_WriterRegist = 151,
    UI_Page_Balance = 152,
    UI_Page_Balance_IncomeList = 153,
    UI_Page_Balance_OutcomeList = 154,
    UI_Page_Balance_Request = 155,
    // Spelled with Setting, not Settings as in the members above. Names are looked up exactly, so
    // the spelling has to match.
    UI_Page_Setting_Condition = 156,
    UI_Page_Notification = 157,
    UI_Page_SupportItem_List = 158,
    UI_Page_Support_History = 159,
    UI_Page_UserRanking = 160,
    UI_Page_Mailbox = 161,
    UI_Page_Dashboard = 162,
    UI_Page_Dashboard_Story = 163,
    UI_Page_Dashboard_Rating = 164,
    UI_Page_Dashboard_Message = 165,
    // From here to 172 the prefix says popup while the range says page. Code that needs the panel
    // has to ask PanelOf rather than look at the prefix.
    UI_Popup_Shop_Buy_Bg = 166,
    UI_Popup_World_Category_Detail = 167,
    UI_Popup_World_Category_Detail_V2 = 168,
    UI_Popup_WorldBuilding_View = 169,
    UI_Popup_WorldTagList = 170,
    UI_Popup_Premium = 171,
    UI_Popup_Widget = 172,
    // A different view from UI_Popup_Webview, which is number 14 and a popup.
    UI_Page_Webview = 173,
    UI_Page_World_Category_List = 174,
    // Stands apart from the other EditNovel members, 88 to 92, so a range check over those numbers
    // would miss it.
    UI_Page_EditNovel_Image_With = 175,
    UI_Page_AIimage_Intro = 176,
    UI_Page_AIimage_Style = 177,
    UI_Page_AIimage_Making = 178,
    UI_Page_AIimage_Making_FreePrompt = 179,
    UI_Page_AIimage_Loading = 180,
    UI_Page_AIimage_Result = 181,
    UI_Page_AIimage_Photocard = 182,
    MAX_PAGE_PANEL = 183,
    CONTENTS_PANEL = 184,
    // The only view of its panel, with a marker directly on either side.
    UI_ContentsUnit_Character_Stat_Button_Edit = 185,
    MAX_CONTENTS_PANEL = 186,
    TOP_PANEL = 187,
    UI_Top_FadeInOut = 188,
    UI_Top_Debug = 189,
    // The highest number; anything above it belongs to no panel.
    MAX_TOP_PANEL = 190,
  };
};

// This declaration has to be seen before any code uses EnumMembers for this enum; otherwise the
// general template would be instantiated in its place, which the language forbids.
template <>
struct EnumMembers<UIHeader::EName> {
  // A span does not own its elements, so the table behind it has to outlive every use of the
  // result.
  static std::span<const EnumMember<UIHeader::EName>> Get();
};

// None comes first, so a value-initialised UIPanel means no panel.
enum class UIPanel { None, Popup, Page, Contents, Top };

// The panel is decided by number alone: UI_Page_Survey_Example is a popup and the UI_Popup_ views
// from UI_Popup_Shop_Buy_Bg to UI_Popup_Widget are pages, whatever their names say.
constexpr UIPanel PanelOf(UIHeader::EName name) {
  using E = UIHeader::EName;
  // Both comparisons are strict, which keeps the markers out: 50 passes this test as a popup,
  // while 51 fails this one and the three below and ends as None.
  if (name > E::POPUP_PANEL && name < E::MAX_POPUP_PANEL) return UIPanel::Popup;
  if (name > E::PAGE_PANEL && name < E::MAX_PAGE_PANEL) return UIPanel::Page;
  if (name > E::CONTENTS_PANEL && name < E::MAX_CONTENTS_PANEL) return UIPanel::Contents;
  if (name > E::TOP_PANEL && name < E::MAX_TOP_PANEL) return UIPanel::Top;
  // Reached by the eight markers and by numbers that are no member, such as -1 or 191 from a cast.
  return UIPanel::None;
}

// The opening and closing marker of a panel; its views are the members strictly between them.
// UIPanel::None has no markers and throws std::invalid_argument.
constexpr std::pair<UIHeader::EName, UIHeader::EName> PanelMarkers(UIPanel panel) {
  using E = UIHeader::EName;
  // For Popup the result is 0 and 51, so a walk over its views covers 1 to 50. There is no default
  // label, so compilers can warn when a new panel is not handled here.
  switch (panel) {
    case UIPanel::Popup:
      return {E::POPUP_PANEL, E::MAX_POPUP_PANEL};
    case UIPanel::Page:
      return {E::PAGE_PANEL, E::MAX_PAGE_PANEL};
    case UIPanel::Contents:
      return {E::CONTENTS_PANEL, E::MAX_CONTENTS_PANEL};
    case UIPanel::Top:
      return {E::TOP_PANEL, E::MAX_TOP_PANEL};
    case UIPanel::None:
      break;
  }
  // Also reached by a number cast to UIPanel that is no member. In a constant expression, getting
  // here is a compile error instead of an exception.
  throw std::invalid_argument("PanelMarkers: a view without a panel has no markers");
}

// The member name, or an empty view for a number that is no member.
std::string_view ToString(UIHeader::EName name);

// The member of that name (case-sensitive), or nothing for a name that is no member.
std::optional<UIHeader::EName> UINameOf(std::string_view name);
