/*
 * Builds the header strip as a tree of named objects, wires its buttons to the page's callbacks
 * and switches which elements show. BuildTemplate creates the tree and stores pointers to its
 * elements in the bar; Awake then needs those pointers to subscribe the taps and write the fixed
 * labels. SetType turns a set of bits into shown and hidden elements, and the other setters change
 * texts, visibility or the choice between an on look and an off look. Those looks are also the
 * state: the Is queries and both toggles read which object is active instead of a separate flag.
 */
#include "app/controls/ui_contents_main_menu_bar.h"

#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using eType = UI_Contents_MainMenuBar::eType;

constexpr float kBarHeight = 140;
constexpr Vector2 kIconButtonSize{100, 100};
constexpr Vector2 kTextButtonSize{160, 100};
constexpr Vector2 kLogoSize{180, 80};
constexpr Vector2 kTitleSize{600, 80};
// Places along the bar, from its centre; elements sharing a place are never shown together.
constexpr Vector2 kLeftEdge{-490, 0};
constexpr Vector2 kLogoPlace{-400, 0};
constexpr Vector2 kCheatPlace{-250, 0};
// Icon places are 110 apart for buttons 100 wide, which leaves gaps of 10: the first covers 440 to
// 540, the second 330 to 430. On a bar 1080 wide the first ends exactly at the edge.
constexpr Vector2 kRight1{490, 0};
constexpr Vector2 kRight2{380, 0};
constexpr Vector2 kRight3{270, 0};
constexpr Vector2 kRight4{160, 0};
// Text buttons are 160 wide, so these two cover 370 to 530 and 200 to 360. The first overlaps both
// kRight1 and kRight2, so a layout has to choose between text and icons there.
constexpr Vector2 kRightText1{450, 0};
constexpr Vector2 kRightText2{280, 0};
constexpr Vector2 kNovelTitlePlace{0, 18};
constexpr Vector2 kChapterTitlePlace{0, -22};
// Where the read-novel layout puts the bookmark.
constexpr Vector2 kReadNovelBookmarkPosition{1.5f, 0};
// The step header shows while either step button is asked for.
constexpr int32_t kStepButtonsMask = static_cast<int32_t>(eType::Btn_Prev) | static_cast<int32_t>(eType::Btn_Next);

// Null is accepted here and in the small helpers below, so the setters still run on a bar that
// lacks an element.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
// Reads the object's own flag, not its parents', so a look keeps its answer while the button
// around it is hidden. A missing object counts as not shown.
bool Shown(const GameObject* go) { return go && go->activeSelf(); }
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}
// An on/off pair: the on look exactly when isOn.
void SetLook(GameObject* on, GameObject* off, bool isOn) {
  SetShown(on, isOn);
  SetShown(off, !isOn);
}

// The tap raises the callback only when the page set one.
void Bind(platform::Button* button, platform::Lifetime& lifetime, const std::function<void()>& fn) {
  if (!button) return;
  // fn is captured by reference because a page may set its callback after this subscription; a
  // copy would stay empty. It must therefore be a member that lives as long as the lifetime.
  button->onClick().Subscribe(lifetime, [&fn] {
    if (fn) fn();
  });
}

GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

platform::Button* IconButton(const char* name, GameObject* parent, Vector2 pos) {
  GameObject* go = Place(name, parent, pos, kIconButtonSize);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 pos = {}, Vector2 size = kTitleSize) {
  return Place(name, parent, pos, size)->AddComponent<platform::Text>();
}

// A look object that fills its button and carries a label (or none).
GameObject* Look(const char* name, GameObject* button, platform::Text** label) {
  GameObject* look = GameObject::Create(name, button);
  look->transform().Stretch();
  // The look covers the whole button, so it must not catch the tap meant for the button.
  look->AddComponent<platform::Image>()->raycastTarget = false;
  if (label) *label = Label("Text", look, {}, kTextButtonSize);
  return look;
}

// Carries the parts of a new pair from MakeOnOff to the bar's fields. The tree owns the objects;
// both texts stay null for a pair without labels.
struct OnOffButton {
  platform::Button* button;
  GameObject* on;
  GameObject* off;
  platform::Text* txtOn = nullptr;
  platform::Text* txtOff = nullptr;
};

// Leaves the choice of look open: both objects exist afterwards, and the end of BuildTemplate sets
// each pair to one of them.
OnOffButton MakeOnOff(const char* name, GameObject* parent, Vector2 pos, Vector2 size, bool labelled) {
  GameObject* go = Place(name, parent, pos, size);
  OnOffButton b{go->AddComponent<platform::Button>(), nullptr, nullptr};
  b.on = Look("On", go, labelled ? &b.txtOn : nullptr);
  b.off = Look("Off", go, labelled ? &b.txtOff : nullptr);
  return b;
}

}  // namespace

void UI_Contents_MainMenuBar::Awake() {
  platform::Lifetime& l = lifetime();
  Bind(btnBack, l, onClickBack);
  Bind(btnRightText, l, onClickRegister);
  Bind(btnRegisterTmp, l, onClickRegisterTmp);
  Bind(btnAddNovel, l, onClickAddNovel);
  Bind(btnInfo, l, onClickInfo);
  Bind(btnSearch, l, onClickSearch);
  Bind(btnStore, l, onClickStore);
  Bind(btnPrev, l, onClickPrev);
  Bind(btnNext, l, onClickNext);
  Bind(btnAlarm, l, onClickAlarm);
  Bind(btnComplete, l, onClickComplete);
  Bind(btnTalkAlarm, l, onClickTalkAlarm);
  Bind(btnRandom, l, onClickRandom);
  Bind(btnRefresh, l, onClickRefresh);
  Bind(btnSettings, l, onClickSettings);
  Bind(btnClose, l, onClickClose);
  Bind(btnMenu, l, onClickMenu);
  Bind(btnTop, l, onClickTop);
  Bind(btnCheat, l, onClickCheat);
  // The toggles report what the user asks for; the page changes the look once its request succeeded.
  if (btnBookMark)
    btnBookMark->onClick().Subscribe(l, [this] {
      // Asks for the opposite of the look shown, while the favourite below reports its look as it
      // is: with both off, a bookmark tap passes true and a favourite tap false.
      if (onClickBookmark) onClickBookmark(Shown(objBookMarkOff));
    });
  if (btnFavorite)
    btnFavorite->onClick().Subscribe(l, [this] {
      if (onClickInterest) onClickInterest(Shown(objFavoriteOn));
    });

  // No eType bit stands for this button, so SetType leaves it shown in every layout.
  SetShown(btnTop, true);
  CachedRectTransform();
  const std::string prev = TxtMgr::Get("Topbar_Prev_Btn_1");
  SetText(txtPrevOn, prev);
  SetText(txtPrevOff, prev);
  SetTextNextBtn(TxtMgr::Get("Topbar_Next_Btn_1"));
  SetText(txtAddNovel, TxtMgr::Get("Btn_Add_Story"));
  const std::string complete = TxtMgr::Get("Complete");
  SetText(txtCompleteOn, complete);
  SetText(txtCompleteOff, complete);
}

platform::RectTransform& UI_Contents_MainMenuBar::CachedRectTransform() {
  if (!cachedRectTransform) cachedRectTransform = &transform();
  return *cachedRectTransform;
}

// Replaces the whole layout: each element is shown or hidden by its own bit, whatever was shown
// before. Type_Search is 48 = 16 + 32, so the back button and the title show and the other
// switched elements go. Types with equal values, such as Type_Search and Type_Setting, cannot be
// told apart here.
UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetType(eType type) {
  const int32_t bits = static_cast<int32_t>(type);
  auto has = [bits](eType bit) { return (bits & static_cast<int32_t>(bit)) != 0; };
  SetShown(imgLeftLogo, has(eType::Img_LeftLogo));
  SetShown(btnSearch, has(eType::Btn_Search));
  SetShown(btnStore, has(eType::Btn_Store));
  SetShown(btnMenu, has(eType::Btn_Menu));
  SetShown(btnBack, has(eType::Btn_Back));
  SetShown(txtTitle, has(eType::Txt_Title));
  SetShown(objNovelTitle, has(eType::Obj_NovelTitle));
  SetShown(btnRightText, has(eType::Btn_RightText));
  SetShown(btnRegisterTmp, has(eType::Btn_Register_Tmp));
  SetShown(btnAddNovel, has(eType::Btn_AddNovel));
  SetShown(btnInfo, has(eType::Btn_Info));
  SetShown(btnBookMark, has(eType::Btn_BookMark));
  SetShown(btnFavorite, has(eType::Btn_Favorite));
  SetShown(btnAlarm, has(eType::Btn_Alarm));
  SetShown(btnRandom, has(eType::Btn_Random));
  SetShown(btnRefresh, has(eType::Btn_Refresh));
  SetShown(btnSettings, has(eType::Btn_Settings));
  SetShown(btnClose, has(eType::Btn_Close));

  SetShown(objStepHeader, (bits & kStepButtonsMask) != 0);
  SetShown(btnPrev, has(eType::Btn_Prev));
  // The bit sets the look as well as the visibility. A page that wants a shown step button in its
  // off look must call SetPrevActive(false) after SetType, because each SetType chooses the look
  // anew.
  SetPrevActive(has(eType::Btn_Prev));
  SetShown(btnNext, has(eType::Btn_Next));
  SetNextActive(has(eType::Btn_Next));
  SetShown(objComplete, has(eType::Btn_Complete));
  SetCompleteActive(has(eType::Btn_Complete));
  // The talk-alarm look is the page's to set.
  SetShown(objTalkAlarm, has(eType::Btn_TalkAlarm));

  // Compares the whole value, not the bookmark bit: Type_ReadNovel (2128) moves the button, while
  // Type_ReadNovel_Other (2136, the same plus the menu bit) does not. The new position stays
  // through later layouts.
  if (type == eType::Type_ReadNovel && btnBookMark)
    btnBookMark->transform().anchoredPosition = kReadNovelBookmarkPosition;
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetTitle(const std::string& text) {
  SetText(txtTitle, text);
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetNovelTitle(const std::string& novel, const std::string& chapter) {
  SetText(txtNovelTitle, novel);
  SetText(txtChapterTitle, chapter);
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetBtnRightText(const std::string& text) {
  SetText(txtRightTextOn, text);
  SetText(txtRightTextOff, text);
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetRegisterTmp(const std::string& text) {
  SetText(txtRegisterTmpOn, text);
  SetText(txtRegisterTmpOff, text);
  return *this;
}

void UI_Contents_MainMenuBar::SetTextNextBtn(const std::string& text) {
  SetText(txtNextOn, text);
  SetText(txtNextOff, text);
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetActiveBtnRightText(bool isActive) {
  // Look and interactable change together here, whereas SetBtnRightTextMark leaves interactable as
  // the last call of this method set it.
  SetLook(objRightTextOn, objRightTextOff, isActive);
  if (btnRightText) btnRightText->interactable = isActive;
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetBtnRightTextMark(bool isOn) {
  SetLook(objRightTextOn, objRightTextOff, isOn);
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetRegisterTmpMark(bool isOn) {
  SetLook(objRegisterTmpOn, objRegisterTmpOff, isOn);
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetBookMark(bool isOn) {
  SetLook(objBookMarkOn, objBookMarkOff, isOn);
  return *this;
}

UI_Contents_MainMenuBar& UI_Contents_MainMenuBar::SetFavorite(bool isOn) {
  SetLook(objFavoriteOn, objFavoriteOff, isOn);
  return *this;
}

void UI_Contents_MainMenuBar::SetPrevActive(bool isActive) { SetLook(objPrevOn, objPrevOff, isActive); }
void UI_Contents_MainMenuBar::SetNextActive(bool isActive) { SetLook(objNextOn, objNextOff, isActive); }
void UI_Contents_MainMenuBar::SetCompleteActive(bool isActive) { SetLook(objCompleteOn, objCompleteOff, isActive); }
void UI_Contents_MainMenuBar::SetTalkAlarmActive(bool isActive) { SetLook(objTalkAlarmOn, objTalkAlarmOff, isActive); }
void UI_Contents_MainMenuBar::OnNewNoticeMark(bool isOn) { SetShown(objNewAlarm, isOn); }
// Shows or hides the whole button, unlike SetActiveBtnRightText, which changes its look and
// whether it takes taps. The next SetType decides the visibility again.
void UI_Contents_MainMenuBar::ActiveBtnRightText(bool isActive) { SetShown(btnRightText, isActive); }
void UI_Contents_MainMenuBar::ActiveMenuButton(bool isActive) { SetShown(btnMenu, isActive); }

// Follows the on look, so it stays true for a ready button that is hidden, and is also true after
// SetBtnRightTextMark(true).
bool UI_Contents_MainMenuBar::IsRegisterReady() const { return Shown(objRightTextOn); }
bool UI_Contents_MainMenuBar::IsRegisterTmpReady() const { return Shown(objRegisterTmpOn); }
bool UI_Contents_MainMenuBar::IsTalkAlarmOn() const { return Shown(objTalkAlarmOn); }
bool UI_Contents_MainMenuBar::HasNewAlarm() const { return Shown(objNewAlarm); }

std::unique_ptr<GameObject> UI_Contents_MainMenuBar::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  // Anchored to the parent's top edge across its full width: a sizeDelta.x of 0 keeps the parent's
  // width, and the pivot at the top makes the height of 140 extend downwards.
  root->transform().anchorMin = {0, 1};
  root->transform().anchorMax = {1, 1};
  root->transform().pivot = {0.5f, 1};
  root->transform().sizeDelta = {0, kBarHeight};
  root->AddComponent<platform::Image>();
  // The component is added before its elements exist, so Awake must not run until the pointers
  // below are filled; it would bind nothing.
  auto* bar = root->AddComponent<UI_Contents_MainMenuBar>();
  GameObject* r = root.get();

  // First, so that every other element lies above it and takes its own taps.
  GameObject* top = GameObject::Create("BtnTop", r);
  top->transform().Stretch();
  bar->btnTop = top->AddComponent<platform::Button>();

  GameObject* logo = Place("ImgLeftLogo", r, kLogoPlace, kLogoSize);
  bar->imgLeftLogo = logo->AddComponent<platform::Image>();
  bar->imgLeftLogo->raycastTarget = false;
  bar->btnBack = IconButton("BtnBack", r, kLeftEdge);
  bar->txtTitle = Label("TxtTitle", r);
  bar->objNovelTitle = Place("ObjNovelTitle", r, {}, kTitleSize);
  bar->txtNovelTitle = Label("TxtNovelTitle", bar->objNovelTitle, kNovelTitlePlace);
  bar->txtChapterTitle = Label("TxtChapterTitle", bar->objNovelTitle, kChapterTitlePlace);
  bar->objStepHeader = Place("ObjStepHeader", r, {}, kTitleSize);

  bar->btnSearch = IconButton("BtnSearch", r, kRight4);
  bar->btnStore = IconButton("BtnStore", r, kRight3);
  bar->btnAlarm = IconButton("BtnAlarm", r, kRight2);
  // As a child of the alarm button the dot hides with it. On a button reaching 50 from its centre
  // it covers 20 to 40 both ways, near a corner.
  bar->objNewAlarm = Place("ObjNewAlarm", &bar->btnAlarm->gameObject(), {30, 30}, {20, 20});
  bar->objNewAlarm->AddComponent<platform::Image>()->raycastTarget = false;
  // Settings, menu, info, refresh, close and the talk alarm share this place, so a layout should
  // name at most one of them.
  bar->btnSettings = IconButton("BtnSettings", r, kRight1);
  bar->btnMenu = IconButton("BtnMenu", r, kRight1);
  bar->btnInfo = IconButton("BtnInfo", r, kRight1);
  bar->btnRandom = IconButton("BtnRandom", r, kRight2);
  bar->btnRefresh = IconButton("BtnRefresh", r, kRight1);
  bar->btnClose = IconButton("BtnClose", r, kRight1);

  OnOffButton right = MakeOnOff("BtnRightText", r, kRightText1, kTextButtonSize, true);
  bar->btnRightText = right.button;
  bar->objRightTextOn = right.on;
  bar->objRightTextOff = right.off;
  bar->txtRightTextOn = right.txtOn;
  bar->txtRightTextOff = right.txtOff;
  OnOffButton tmp = MakeOnOff("BtnRegisterTmp", r, kRightText2, kTextButtonSize, true);
  bar->btnRegisterTmp = tmp.button;
  bar->objRegisterTmpOn = tmp.on;
  bar->objRegisterTmpOff = tmp.off;
  bar->txtRegisterTmpOn = tmp.txtOn;
  bar->txtRegisterTmpOff = tmp.txtOff;

  GameObject* addNovel = Place("BtnAddNovel", r, kRightText1, kTextButtonSize);
  bar->btnAddNovel = addNovel->AddComponent<platform::Button>();
  bar->txtAddNovel = Label("Text", addNovel, {}, kTextButtonSize);

  OnOffButton bookmark = MakeOnOff("BtnBookMark", r, kRight2, kIconButtonSize, false);
  bar->btnBookMark = bookmark.button;
  bar->objBookMarkOn = bookmark.on;
  bar->objBookMarkOff = bookmark.off;
  OnOffButton favorite = MakeOnOff("BtnFavorite", r, kRight2, kIconButtonSize, false);
  bar->btnFavorite = favorite.button;
  bar->objFavoriteOn = favorite.on;
  bar->objFavoriteOff = favorite.off;

  OnOffButton prev = MakeOnOff("BtnPrev", r, kRightText2, kTextButtonSize, true);
  bar->btnPrev = prev.button;
  bar->objPrevOn = prev.on;
  bar->objPrevOff = prev.off;
  bar->txtPrevOn = prev.txtOn;
  bar->txtPrevOff = prev.txtOff;
  OnOffButton next = MakeOnOff("BtnNext", r, kRightText1, kTextButtonSize, true);
  bar->btnNext = next.button;
  bar->objNextOn = next.on;
  bar->objNextOff = next.off;
  bar->txtNextOn = next.txtOn;
  bar->txtNextOff = next.txtOff;

  // SetType switches this holder, not the button, so the holder carries the place and the button
  // sits at its centre. The talk alarm is built the same way.
  bar->objComplete = Place("ObjComplete", r, kRightText1, kTextButtonSize);
  OnOffButton complete = MakeOnOff("BtnComplete", bar->objComplete, {}, kTextButtonSize, true);
  bar->btnComplete = complete.button;
  bar->objCompleteOn = complete.on;
  bar->objCompleteOff = complete.off;
  bar->txtCompleteOn = complete.txtOn;
  bar->txtCompleteOff = complete.txtOff;

  bar->objTalkAlarm = Place("ObjTalkAlarm", r, kRight1, kIconButtonSize);
  OnOffButton talk = MakeOnOff("BtnTalkAlarm", bar->objTalkAlarm, {}, kIconButtonSize, false);
  bar->btnTalkAlarm = talk.button;
  bar->objTalkAlarmOn = talk.on;
  bar->objTalkAlarmOff = talk.off;

  bar->btnCheat = IconButton("BtnCheat", r, kCheatPlace);
  // No layout bit covers this button, so it stays hidden until other code activates it.
  bar->btnCheat->gameObject().SetActive(false);

  // Nothing shows until the page picks its layout.
  bar->SetType(eType{});
  // SetType leaves these looks alone, so each needs a first state here. A new bar therefore counts
  // as ready to register, with no new alarm, bookmark or favourite.
  bar->OnNewNoticeMark(false);
  bar->SetTalkAlarmActive(false);
  bar->SetActiveBtnRightText(true);
  bar->SetRegisterTmpMark(true);
  bar->SetBookMark(false);
  bar->SetFavorite(false);
  return root;
}

UI_Contents_MainMenuBar* UI_Contents_MainMenuBar::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  // The parent takes ownership of the tree; the returned pointer is borrowed and lasts as long as
  // the tree does.
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_MainMenuBar>();
}

}  // namespace UI
