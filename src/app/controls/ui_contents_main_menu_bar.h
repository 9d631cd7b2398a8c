#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The header strip of full pages and full-screen popups. A page picks the elements it shows with one
// bit set and binds a callback to each button it shows; the bar never navigates on its own, and a
// button whose callback is unset does nothing.
class UI_Contents_MainMenuBar : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MainMenuBar";

  enum class eType : int32_t {
    Img_LeftLogo = 1,
    Btn_Search = 2,
    Btn_Store = 4,
    Btn_Menu = 8,
    Btn_Back = 16,
    Txt_Title = 32,
    Obj_NovelTitle = 64,
    Btn_RightText = 128,
    Btn_Register_Tmp = 256,
    Btn_AddNovel = 512,
    Btn_Info = 1024,
    Btn_BookMark = 2048,
    Btn_Favorite = 4096,
    Btn_Prev = 8192,
    Btn_Next = 16384,
    Btn_Alarm = 32768,
    Btn_Complete = 65536,
    Btn_TalkAlarm = 131072,
    Btn_Random = 262144,
    Btn_Refresh = 524288,
    Btn_Settings = 1048576,
    Btn_Close = 2097152,

    Type_DefaultMain = 1081351,
    Type_Search = 48,
    Type_BookChapterList = 48,
    Type_WorldView_No_Menu = 48,
    Type_WorldNew = 48,
    Type_MyBookList = 48,
    Type_WorldViewCategory = 48,
    Type_MyItems = 48,
    Type_TitleAndBackBtn = 48,
    Type_Setting = 48,
    Type_WriterRegister = 48,
    Type_Balance = 48,
    Type_Balance_Income = 48,
    Type_Balance_Outcome = 48,
    Type_OtherUserInfo = 48,
    Type_Payment_Select = 48,
    Type_EditWorld = 48,
    Type_Mailbox = 48,
    Type_Character_View_Approval = 48,
    Type_Novel = 56,
    Type_Novel_NoFavorite = 56,
    Type_WorldView = 56,
    Type_WorldViewCategory_WithMenu = 56,
    Type_OtherUserInfo_WithMenu = 56,
    Type_World_Category_List = 56,
    Type_Character_View = 56,
    Type_WriteNovel = 176,
    Type_PhotoCard = 176,
    Type_Editor = 400,
    Type_RegistNovel = 528,
    Type_Mission = 1040,
    Type_ReadNovel = 2128,
    Type_ReadNovel_Other = 2136,
    Type_MakeWorld = 24592,
    Type_MakeNovel = 24592,
    Type_BalanceRequest = 24592,
    Type_WorldViewCategory_DeleteMode = 65568,
    Type_WorldCategoryAdd = 65584,
    Type_WorldViewCategory_EditOrderMode = 65584,
    Type_EditWorld_Name = 65584,
    Type_World_Category_List_Edit = 65584,
    Type_World_Talk_Alarm = 131120,
    Type_AIimageMaking = 786480,
  };

  // Elements, set in the template.
  platform::Image* imgLeftLogo = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::GameObject* objNovelTitle = nullptr;
  platform::Text* txtNovelTitle = nullptr;
  platform::Text* txtChapterTitle = nullptr;
  platform::Button* btnRightText = nullptr;
  platform::Text* txtRightTextOn = nullptr;
  platform::Text* txtRightTextOff = nullptr;
  platform::GameObject* objRightTextOn = nullptr;
  platform::GameObject* objRightTextOff = nullptr;
  platform::Button* btnRegisterTmp = nullptr;
  platform::Text* txtRegisterTmpOn = nullptr;
  platform::Text* txtRegisterTmpOff = nullptr;
  platform::GameObject* objRegisterTmpOn = nullptr;
  platform::GameObject* objRegisterTmpOff = nullptr;
  platform::Button* btnBookMark = nullptr;
  platform::GameObject* objBookMarkOn = nullptr;
  platform::GameObject* objBookMarkOff = nullptr;
  platform::Button* btnFavorite = nullptr;
  platform::GameObject* objFavoriteOn = nullptr;
  platform::GameObject* objFavoriteOff = nullptr;
  platform::Button* btnPrev = nullptr;
  platform::Text* txtPrevOn = nullptr;
  platform::Text* txtPrevOff = nullptr;
  platform::GameObject* objPrevOn = nullptr;
  platform::GameObject* objPrevOff = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Text* txtNextOn = nullptr;
  platform::Text* txtNextOff = nullptr;
  platform::GameObject* objNextOn = nullptr;
  platform::GameObject* objNextOff = nullptr;
  // Shown together with the previous/next pair.
  platform::GameObject* objStepHeader = nullptr;
  platform::GameObject* objComplete = nullptr;
  platform::Button* btnComplete = nullptr;
  platform::Text* txtCompleteOn = nullptr;
  platform::Text* txtCompleteOff = nullptr;
  platform::GameObject* objCompleteOn = nullptr;
  platform::GameObject* objCompleteOff = nullptr;
  platform::GameObject* objTalkAlarm = nullptr;
  platform::Button* btnTalkAlarm = nullptr;
  platform::GameObject* objTalkAlarmOn = nullptr;
  platform::GameObject* objTalkAlarmOff = nullptr;
  platform::Button* btnAlarm = nullptr;
  platform::GameObject* objNewAlarm = nullptr;
  platform::Button* btnBack = nullptr;
  platform::Button* btnSearch = nullptr;
  platform::Button* btnStore = nullptr;
  platform::Button* btnInfo = nullptr;
  platform::Button* btnAddNovel = nullptr;
  platform::Text* txtAddNovel = nullptr;
  platform::Button* btnRandom = nullptr;
  platform::Button* btnRefresh = nullptr;
  platform::Button* btnSettings = nullptr;
  platform::Button* btnClose = nullptr;
  platform::Button* btnMenu = nullptr;
  platform::Button* btnTop = nullptr;
  // Hidden developer button; only the main screen binds its callback.
  platform::Button* btnCheat = nullptr;

  // Set by the owning page; any may be empty.
  std::function<void()> onClickBack;
  std::function<void()> onClickRegister;
  std::function<void()> onClickRegisterTmp;
  std::function<void()> onClickAddNovel;
  // True asks to set the bookmark (its off look was shown at the tap).
  std::function<void(bool)> onClickBookmark;
  // True means the favourite is set now (its on look was shown at the tap).
  std::function<void(bool)> onClickInterest;
  std::function<void()> onClickInfo;
  std::function<void()> onClickSearch;
  std::function<void()> onClickStore;
  std::function<void()> onClickPrev;
  std::function<void()> onClickNext;
  std::function<void()> onClickAlarm;
  std::function<void()> onClickComplete;
  std::function<void()> onClickTalkAlarm;
  std::function<void()> onClickRandom;
  std::function<void()> onClickRefresh;
  std::function<void()> onClickSettings;
  std::function<void()> onClickClose;
  std::function<void()> onClickMenu;
  std::function<void()> onClickTop;
  std::function<void()> onClickCheat;

  UI_Contents_MainMenuBar& SetType(eType type);
  UI_Contents_MainMenuBar& SetTitle(const std::string& text);
  UI_Contents_MainMenuBar& SetNovelTitle(const std::string& novel, const std::string& chapter);
  UI_Contents_MainMenuBar& SetBtnRightText(const std::string& text);
  UI_Contents_MainMenuBar& SetRegisterTmp(const std::string& text);
  void SetTextNextBtn(const std::string& text);
  // Looks of the right-text button; it takes taps only while active.
  UI_Contents_MainMenuBar& SetActiveBtnRightText(bool isActive);
  // The same looks, leaving the button tappable.
  UI_Contents_MainMenuBar& SetBtnRightTextMark(bool isOn);
  UI_Contents_MainMenuBar& SetRegisterTmpMark(bool isOn);
  UI_Contents_MainMenuBar& SetBookMark(bool isOn);
  UI_Contents_MainMenuBar& SetFavorite(bool isOn);
  void SetPrevActive(bool isActive);
  void SetNextActive(bool isActive);
  void SetCompleteActive(bool isActive);
  void SetTalkAlarmActive(bool isActive);
  void OnNewNoticeMark(bool isOn);
  void ActiveBtnRightText(bool isActive);
  void ActiveMenuButton(bool isActive);

  bool IsRegisterReady() const;
  bool IsRegisterTmpReady() const;
  bool IsTalkAlarmOn() const;
  bool HasNewAlarm() const;

  platform::RectTransform& CachedRectTransform();

  // The bar's tree, detached: page templates adopt it where the bar sits.
  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Builds the bar under parent (named `name`) and returns it.
  static UI_Contents_MainMenuBar* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;

 private:
  platform::RectTransform* cachedRectTransform = nullptr;
};

constexpr UI_Contents_MainMenuBar::eType operator|(UI_Contents_MainMenuBar::eType a, UI_Contents_MainMenuBar::eType b) {
  return static_cast<UI_Contents_MainMenuBar::eType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace UI
