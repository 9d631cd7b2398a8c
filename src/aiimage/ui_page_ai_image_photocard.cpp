/*
 * Turns one finished picture into a photo card: the user picks a design from a list, lays texts
 * over it, unlocks the design if it must be paid for, and saves the result to the gallery. SetData
 * fills the list and then taps the first design itself, so the card is always built by
 * OnClickUnit. Adding texts, tapping the card and saving all start from selectedUnit_ and ask for
 * the unlock first where one is due. overayTextList_ holds the card's own text boxes together with
 * the user's, and selectedOverayText_ decides whether finished input changes a box or makes a new
 * one. Saving draws a copy of the card tree, so the page on screen is left as it is.
 */
#include "aiimage/ui_page_ai_image_photocard.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "aiimage/gallery_save.h"
#include "aiimage/ui_contents_overlay_text.h"
#include "aiimage/ui_contents_photo_card.h"
#include "aiimage/ui_contents_unit_photocard.h"
#include "aiimage/ui_photo_card_input_text.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/camera_capture.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/messages/shop_messages.h"
#include "net/shop_requests.h"
#include "platform/crypto/random_id.h"
#include "platform/device/gallery.h"
#include "platform/log/debug.h"
#include "platform/scene/capture/drawn_copy.h"
#include "platform/scene/layers.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"

namespace UI {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr float kToastSeconds = 1;
constexpr int kAdsPayType = 1;
constexpr int kCoinPayType = 2;
// The list strip is 20 units taller than a design cell.
constexpr float kListHeight = UI_ContentsUnit_Photocard::kSize.y + 20;
constexpr Vector2 kSaveSize{900, 120};
// Length of the saved file's name, cut from the front of a random id.
constexpr size_t kRandomNameLength = 12;

// The lambda takes each byte as unsigned char because std::isspace is undefined for negative
// values, which bytes of non-ASCII text can be where char is signed. An empty string gives false,
// the same as one made of blanks only.
bool HasVisibleCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

// A design is locked until it is paid for when it is not free.
bool Locked(const PhotoCardData& d) { return d.pay_type >= kAdsPayType && !d.isPaid; }

}  // namespace

// Fills in the fixed texts and connects the controls to their handlers. Each control may be null;
// a missing one is skipped and the rest still work.
void UI_Page_AIimage_Photocard::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_PhotoCard);
    topBar->SetBtnRightText("Aa");
    topBar->SetTitle(TxtMgr::Get("Photocard_Title"));
    topBar->onClickRegister = [this] { OnClickAddText(); };
  }
  // Has to be set before SetData feeds the list, since new cells get their tap handler through
  // OnAddUnit.
  if (scrollView) scrollView->onAddItem = [this](GameObject& cell) { OnAddUnit(cell); };
  if (contentsTextInput) {
    contentsTextInput->Hide();
    contentsTextInput->onComplete = [this](const std::string& text, int align, Color color) {
      OnCompleteOverayText(text, align, color);
    };
  }
  if (btnSave) btnSave->onClick().Subscribe(lifetime(), [this] { OnClickSave(); });
  if (txtGuide) txtGuide->text = TxtMgr::Get("Photocard_Guide");
  if (txtSaveBtn) txtSaveBtn->text = TxtMgr::Get("Btn_Photocard_Save");
}

// The save routine goes first: it uses the page's members after each wait, so it must not resume
// once the base class has torn the page down.
void UI_Page_AIimage_Photocard::OnDestroy() {
  save_.Stop();
  Base::OnDestroy();
}

// iUser_ stays null when the host is not an IGame, so the code that uses it checks it first.
void UI_Page_AIimage_Photocard::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (auto* game = dynamic_cast<IGame*>(ui)) iUser_ = game->GetWorld<IWorldUser>();
  if (contentsTextInput) contentsTextInput->Init(ui);
}

void UI_Page_AIimage_Photocard::ScrollToTop() {
  Debug::LogError("UI_Page_AIimage_Photocard - ScrollToTop is not supported");
}

// Makes one row for each design in the table and opens the first design by the same path as a
// user's tap. The texture has to be stored before that tap, because OnClickUnit hands it to the
// new card.
void UI_Page_AIimage_Photocard::SetData(int32_t task_id, std::shared_ptr<platform::Texture> texture, std::string url) {
  task_id_ = task_id;
  texture_ = std::move(texture);
  url_ = std::move(url);
  std::vector<CellRow> rows;
  for (const auto& [id, design] : DataManager::Instance().PhotoCardData()) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(design);
    rows.push_back(std::move(row));
  }
  if (scrollView) scrollView->SetData(rows, iGameUI);
  // Looks among the cells the list has made, not among the rows. If none carries kFirstDesignId,
  // no design is chosen, and adding a text or saving does nothing until the user taps one.
  for (UI_ContentsUnit_Photocard* cell : Cells()) {
    if (cell->Data && cell->Data->id == kFirstDesignId) {
      OnClickUnit(*cell);
      break;
    }
  }
}

// Looks only at direct children of the scroll content and skips those without the cell component.
// Gives an empty vector while the list or its content is missing.
std::vector<UI_ContentsUnit_Photocard*> UI_Page_AIimage_Photocard::Cells() const {
  std::vector<UI_ContentsUnit_Photocard*> cells;
  GameObject* content =
      scrollView && scrollView->recyclingScrollRect ? scrollView->recyclingScrollRect->content() : nullptr;
  if (!content) return cells;
  for (size_t i = 0; i < content->childCount(); ++i)
    if (auto* cell = content->child(i)->GetComponent<UI_ContentsUnit_Photocard>()) cells.push_back(cell);
  return cells;
}

void UI_Page_AIimage_Photocard::OnAddUnit(GameObject& object) {
  auto* cell = object.GetComponent<UI_ContentsUnit_Photocard>();
  if (!cell) return;
  cell->InitAfterCreation(iGameUI);
  // The handler takes the tapped cell as its argument, so one lambda serves whichever cell calls
  // it.
  cell->onClick = [this](UI_ContentsUnit_Photocard& tapped) { OnClickUnit(tapped); };
}

// Switches to the tapped design: marks it, removes the old card with that card's own text boxes,
// loads the new card and ties the user's boxes to it. The user's texts therefore survive a change
// of design. A cell without data changes nothing.
void UI_Page_AIimage_Photocard::OnClickUnit(UI_ContentsUnit_Photocard& cell) {
  if (!cell.Data) {
    Debug::LogError("unit data is null!!!!!");
    return;
  }
  // Set before the view is loaded, so the choice stands even when loading fails; photoCard_ is
  // null in that case.
  selectedUnit_ = &cell;
  const int32_t chosen = cell.Data->id;
  // The mark goes on the row data as well as on the cells, because the list may hold more rows
  // than it has cells at the moment. A row without data is unmarked.
  if (scrollView)
    for (const CellRow& row : scrollView->datas) {
      auto data = row ? row->Data<PhotoCardData>() : nullptr;
      if (row) row->isSelected = data && data->id == chosen;
    }
  for (UI_ContentsUnit_Photocard* other : Cells()) other->SetSelected(other->Data && other->Data->id == chosen);

  if (photoCard_) {
    GameObject::Destroy(&photoCard_->gameObject());
    photoCard_ = nullptr;
    // Runs backwards so that erasing an entry does not shift the ones still to be visited. With a
    // user box at 0 and card boxes at 1 and 2, it erases 2, then 1, and keeps 0.
    for (size_t i = overayTextList_.size(); i-- > 0;) {
      UI_Contents_Overlay_Text* box = overayTextList_[i];
      if (!box->IsPhotoCard()) continue;
      // Without this, the next finished input would write into a box that has been destroyed.
      if (box == selectedOverayText_) selectedOverayText_ = nullptr;
      overayTextList_.erase(overayTextList_.begin() + static_cast<ptrdiff_t>(i));
      GameObject::Destroy(&box->gameObject());
    }
  }
  if (!rtfPivotPhotoCard) return;
  GameObject* view =
      AssetManager::Instance().LoadAsset(std::string(cell.Data->template_name), &rtfPivotPhotoCard->gameObject());
  UI_Contents_PhotoCard* card = view ? view->GetComponent<UI_Contents_PhotoCard>() : nullptr;
  if (!card) {
    Debug::LogError("UI_Page_AIimage_Photocard - no card view " + std::string(cell.Data->template_name));
    // The view was loaded straight under the pivot, so one without the card component has to be
    // removed again or it would stay on the page.
    if (view) GameObject::Destroy(view);
    return;
  }
  view->transform().anchoredPosition = {0, 0};
  // The card goes in as the first sibling, while new text boxes and tapped ones become the last,
  // which keeps the texts above the picture.
  view->SetAsFirstSibling();
  photoCard_ = card;
  // The card's own boxes get the same three handlers that Wire sets on the user's boxes, so both
  // kinds share one selection.
  card->Init(
      iGameUI, [this](UI_Contents_Overlay_Text& box) { OnClick_OverayText(box); },
      [this](UI_Contents_Overlay_Text& box) { OnClickDelete_OverayText(box); },
      [this](UI_Contents_Overlay_Text& box) { OnClickModify_OverayText(box); });
  card->SetData(texture_);
  // The watermark stays for as long as the design is locked; Unlocked takes it off.
  card->ShowWaterMark(Locked(*cell.Data));
  card->onClick = [this] { OnClickPhotoCard(); };
  // At this point the list holds only boxes kept from the previous card, which still refer to that
  // card's transform. They are pointed at the new one before the card's own boxes join the list.
  for (UI_Contents_Overlay_Text* box : overayTextList_) box->SetPhotoCardTransform(&card->transform());
  // The card's boxes are listed too, so that Capture finds their outlines and the next change of
  // design can drop them.
  for (UI_Contents_Overlay_Text* box : card->OverayText())
    if (box) overayTextList_.push_back(box);
}

bool UI_Page_AIimage_Photocard::IsLocked() const {
  return selectedUnit_ && selectedUnit_->Data && Locked(*selectedUnit_->Data);
}

bool UI_Page_AIimage_Photocard::AskUnlock() { return selectedUnit_ && ShouldPaidPhotocard(*selectedUnit_); }

// Opens the unlock popup that fits the design's pay type. True means a popup was opened, not that
// anything was paid, and callers stop there. False means there is nothing to ask: no data, already
// paid, no UI, or a pay type that is neither ads nor coins.
bool UI_Page_AIimage_Photocard::ShouldPaidPhotocard(UI_ContentsUnit_Photocard& cell) {
  std::shared_ptr<PhotoCardData> data = cell.Data;
  if (!data || data->isPaid || !iGameUI) return false;
  // The answer comes later, when the cell may be gone. The callbacks hold this reference and look
  // the cell up again instead of keeping a plain pointer.
  platform::ObjectRef cellObject(&cell.gameObject());
  if (data->pay_type == kCoinPayType) {
    iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_buy_Photocard_1", data->price), TxtMgr::Get("Popup_buy_Photocard_2"),
                              TxtMgr::Get("Btn_Buy"), TxtMgr::Get("Popup_cancel"),
                              platform::BindToOwner<ePopupResult>(Ref(), [this, data, cellObject](ePopupResult result) {
                                if (result != ePopupResult::Yes) return;
                                // The cell is unlocked from the purchase's completion callback, so
                                // a refused or failed purchase leaves it locked.
                                BuyPhotocard(data, [this, cellObject] {
                                  if (GameObject* go = cellObject.get())
                                    if (auto* unlocked = go->GetComponent<UI_ContentsUnit_Photocard>())
                                      Unlocked(*unlocked, "Toast_Buy_Photocard");
                                });
                              }));
    return true;
  }
  if (data->pay_type == kAdsPayType) {
    iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Ads_Photocard_1"), TxtMgr::Get("Popup_Ads_Photocard_2"),
                              TxtMgr::Get("Btn_See_Ads"), TxtMgr::Get("Popup_cancel"),
                              platform::BindToOwner<ePopupResult>(Ref(), [this, data, cellObject](ePopupResult result) {
                                if (result != ePopupResult::Yes) return;
                                auto* game = dynamic_cast<IGame*>(iGameUI);
                                auto* function = game ? game->GetWorld<IWorldFunction>() : nullptr;
                                if (!function) return;
                                // In this branch the unlock hangs on the reward callback alone; no
                                // shop request is sent from here.
                                function->WatchRewardAds(
                                    data->item_key, 0, platform::BindToOwner<>(Ref(), [this, cellObject] {
                                      if (GameObject* go = cellObject.get())
                                        if (auto* unlocked = go->GetComponent<UI_ContentsUnit_Photocard>())
                                          Unlocked(*unlocked, "Toast_Ads_Photocard");
                                    }));
                              }));
    return true;
  }
  return false;
}

// Common end of the coin and the ad unlock, which differ only in the toast text.
void UI_Page_AIimage_Photocard::Unlocked(UI_ContentsUnit_Photocard& cell, const char* toastKey) {
  cell.SetPaid(true);
  // The user may have chosen another design while the popup or the ad was open; the watermark on
  // show then belongs to that design and must stay.
  if (photoCard_ && selectedUnit_ == &cell) photoCard_->ShowWaterMark(false);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get(toastKey), kToastSeconds);
}

// Sends the purchase and runs onComplete only when the server accepts it. Both answer paths clear
// buying_; if one did not, no further purchase could start from this page.
void UI_Page_AIimage_Photocard::BuyPhotocard(std::shared_ptr<PhotoCardData> data, std::function<void()> onComplete) {
  // One purchase at a time: a second Yes while the first is out sends nothing.
  if (!data || buying_) return;
  buying_ = true;
  const int32_t itemKey = data->item_key;
  ShopRequests::ReqShopBuyItem(
      itemKey,
      [this, itemKey, onComplete](const ItemBuy_Ack& ack) {
        // Cleared ahead of the error check, so a refused purchase can be tried again.
        buying_ = false;
        auto* game = dynamic_cast<IGame*>(iGameUI);
        if (ack.result.err != 0) {
          if (game) game->HandleCommonError(ack.result.err);
          return;
        }
        // The balance is taken from the server's answer rather than worked out from the price, and
        // it is set before onComplete runs.
        if (iUser_) iUser_->SetCoin(ack.coin);
        if (onComplete) onComplete();
        auto* app = dynamic_cast<IGameApplication*>(iGameUI);
        FirebaseAgent::Instance().LogEvent("photocard_item_buy",
                                           {{"user", iUser_ ? iUser_->NickNameForTracking() : std::string()},
                                            {"item_key", static_cast<int64_t>(itemKey)},
                                            {"fm_from", app ? app->InflowRoute() : std::string()}});
      },
      [this](const Http_Ack_Error&) { buying_ = false; });
}

// On a design that is free or already paid for, a tap on the card does nothing.
void UI_Page_AIimage_Photocard::OnClickPhotoCard() {
  if (selectedUnit_) ShouldPaidPhotocard(*selectedUnit_);
}

void UI_Page_AIimage_Photocard::OpenInput(const std::string& text, int alignOption, Color color) {
  if (contentsTextInput) contentsTextInput->Show(text, alignOption, color.r, color.g, color.b, color.a);
}

// Opens the input panel for a new text. A locked design brings up the unlock popup instead, and
// the text is not started.
void UI_Page_AIimage_Photocard::OnClickAddText() {
  if (!selectedUnit_ || AskUnlock()) return;
  // Texts that belong to the card design do not use up the user's allowance. With kMaxUserTexts at
  // 10, a user with 9 texts may add one more, and one with 10 gets the popup.
  const auto own =
      static_cast<size_t>(std::count_if(overayTextList_.begin(), overayTextList_.end(),
                                        [](UI_Contents_Overlay_Text* box) { return !box->IsPhotoCard(); }));
  if (own >= kMaxUserTexts) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Popup_TextBox_Count"));
    return;
  }
  // Dropping the selection is what makes the finished input create a box; with one still selected,
  // OnCompleteOverayText would overwrite it.
  if (selectedOverayText_) selectedOverayText_->SetSelected(false);
  selectedOverayText_ = nullptr;
  OpenInput("", platform::Text::kAlignCenter, Color::White());
}

// Ends an input in one of three ways: blank text removes the selected box, other text changes the
// selected box, and with nothing selected a new box is made.
void UI_Page_AIimage_Photocard::OnCompleteOverayText(const std::string& text, int alignOption, Color color) {
  if (!HasVisibleCharacter(text)) {
    // Clearing the text of an existing box deletes it. With no selection, a blank input is
    // dropped.
    if (selectedOverayText_) RemoveBox(*selectedOverayText_);
    return;
  }
  if (UI_Contents_Overlay_Text* box = selectedOverayText_) {
    box->SetData(text, alignOption, color);
    box->SetSelected(false);
    selectedOverayText_ = nullptr;
    return;
  }
  if (!rtfPivotPhotoCard) return;
  GameObject* view = AssetManager::Instance().LoadAsset(std::string(UI_Contents_Overlay_Text::kTypeName),
                                                        &rtfPivotPhotoCard->gameObject());
  UI_Contents_Overlay_Text* box = view ? view->GetComponent<UI_Contents_Overlay_Text>() : nullptr;
  if (!box) {
    Debug::LogError("UI_Page_AIimage_Photocard - no text box view");
    if (view) GameObject::Destroy(view);
    return;
  }
  view->SetAsLastSibling();
  view->transform().anchoredPosition = {0, 0};
  overayTextList_.push_back(box);
  // photoCard_ is null when the design's view could not be loaded; the box then gets its card
  // transform from the next OnClickUnit that succeeds.
  box->Initialize(iGameUI, photoCard_ ? &photoCard_->transform() : nullptr, false);
  box->SetData(text, alignOption, color);
  box->SetSelected(false);
  Wire(*box);
}

void UI_Page_AIimage_Photocard::Wire(UI_Contents_Overlay_Text& box) {
  box.onClick = [this](UI_Contents_Overlay_Text& b) { OnClick_OverayText(b); };
  box.onDelete = [this](UI_Contents_Overlay_Text& b) { OnClickDelete_OverayText(b); };
  box.onModify = [this](UI_Contents_Overlay_Text& b) { OnClickModify_OverayText(b); };
}

// Works as a toggle with at most one box selected. With A selected, tapping B turns A off, turns B
// on and brings B to the front; tapping B again leaves nothing selected.
void UI_Page_AIimage_Photocard::OnClick_OverayText(UI_Contents_Overlay_Text& box) {
  UI_Contents_Overlay_Text* was = selectedOverayText_;
  if (was) was->SetSelected(false);
  selectedOverayText_ = nullptr;
  if (was == &box) return;
  selectedOverayText_ = &box;
  box.SetSelected(true);
  box.gameObject().SetAsLastSibling();
}

// The box must be the selected one before the panel opens, since the finished input goes to
// selectedOverayText_.
void UI_Page_AIimage_Photocard::OnClickModify_OverayText(UI_Contents_Overlay_Text& box) {
  selectedOverayText_ = &box;
  OpenInput(box.text, box.alignOption, box.color);
}

void UI_Page_AIimage_Photocard::OnClickDelete_OverayText(UI_Contents_Overlay_Text& box) { RemoveBox(box); }

// Takes the box off the list before destroying it, so that counting, capturing and changing the
// design never meet a dead pointer. The selection is cleared whichever box goes.
void UI_Page_AIimage_Photocard::RemoveBox(UI_Contents_Overlay_Text& box) {
  std::erase(overayTextList_, &box);
  selectedOverayText_ = nullptr;
  GameObject::Destroy(&box.gameObject());
}

void UI_Page_AIimage_Photocard::LogEvent(const char* name) {
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  // Without a chosen design the event is still sent, with 0 as its item key.
  const int64_t itemKey = selectedUnit_ && selectedUnit_->Data ? selectedUnit_->Data->item_key : 0;
  FirebaseAgent::Instance().LogEvent(name, {{"user", iUser_ ? iUser_->NickNameForTracking() : std::string()},
                                            {"item_key", itemKey},
                                            {"fm_from", app ? app->InflowRoute() : std::string()}});
}

// A locked design opens the unlock popup instead of saving. A tap during a running save is
// ignored, and that save goes on.
void UI_Page_AIimage_Photocard::OnClickSave() {
  if (!selectedUnit_ || AskUnlock()) return;
  if (save_.IsRunning()) return;
  save_ = StartRoutine(SaveImpl());
}

// Saves in a fixed order: permission, event, wait for the task's settings, capture, write. The
// local shared pointer keeps the gallery alive across the waits.
platform::Routine UI_Page_AIimage_Photocard::SaveImpl() {
  std::shared_ptr<platform::Gallery> gallery = Utilities::GetGallery();
  if (!gallery || !iGameUI) {
    Debug::LogError("Photocard save: no device gallery is set up");
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Save_Fail"), kToastSeconds);
    co_return;
  }
  // Filled in by the awaited routine through a reference. Without permission the save ends here,
  // before the event is logged.
  bool granted = false;
  co_await AIimage::EnsureWritePermission(*gallery, iGameUI, granted);
  if (!granted) co_return;
  LogEvent("fm_click_aiimage_photocard_save");
  co_await AIimage::AwaitTaskSettings(iGameUI, task_id_);
  // Captured after the waits, so the picture shows the card as it is at this moment, not as it was
  // when the button was tapped.
  std::shared_ptr<platform::Texture> picture = Capture();
  if (!picture) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_Image"), kToastSeconds);
    co_return;
  }
  co_await AIimage::SavePicture(iGameUI, *gallery, *picture, kAlbum,
                                platform::crypto::NewRandomId().substr(0, kRandomNameLength));
}

// Draws a copy of the card on the capture canvas and returns the picture, or null when the canvas,
// camera, pivot or texture is missing.
std::shared_ptr<platform::Texture> UI_Page_AIimage_Photocard::Capture() {
  GameObject* canvas = iGameUI ? iGameUI->ObjCanvasForCapture() : nullptr;
  platform::Camera* camera = iGameUI ? iGameUI->CameraForCapture() : nullptr;
  if (!canvas || !camera || !rtfPivotPhotoCard || !texture_) return nullptr;
  // Selection outlines never show on the saved card.
  std::vector<const GameObject*> outlines;
  for (UI_Contents_Overlay_Text* box : overayTextList_)
    if (box && box->ObjOutline()) outlines.push_back(box->ObjOutline());
  // Outlines are matched by address against the objects of the page itself, so the boxes on screen
  // need not be deselected for the capture.
  std::unique_ptr<GameObject> copy = platform::CopyDrawnTree(
      rtfPivotPhotoCard->gameObject(),
      [&](const GameObject& go) { return std::find(outlines.begin(), outlines.end(), &go) != outlines.end(); });
  // The pivot sits 170 units above the middle of the page. Scale, anchors and position are reset
  // so that the copy stands in the centre of the canvas.
  copy->transform().localScale = {1, 1, 1};
  copy->transform().anchorMin = copy->transform().anchorMax = copy->transform().pivot = {0.5f, 0.5f};
  copy->transform().anchoredPosition = {0, 0};
  // Visits the whole copy with an explicit stack and puts every object on the UI layer, children
  // included.
  std::vector<GameObject*> pending{copy.get()};
  while (!pending.empty()) {
    GameObject* go = pending.back();
    pending.pop_back();
    go->SetLayer(platform::kUILayer);
    for (size_t i = 0; i < go->childCount(); ++i) pending.push_back(go->child(i));
  }
  // The canvas takes ownership of the copy; the plain pointer is kept only to destroy it after the
  // capture.
  GameObject* clone = canvas->Adopt(std::move(copy));
  // The canvas is active just for the capture. It is hidden and the clone destroyed even when no
  // picture came back.
  canvas->SetActive(true);
  std::shared_ptr<platform::Texture> picture = CameraCapture::Capture(*camera, kCaptureWidth, kCaptureHeight, 1, true);
  canvas->SetActive(false);
  GameObject::Destroy(clone);
  return picture;
}

// Builds the page's object tree in code. The tree owns the objects; the page's fields are plain
// pointers into it.
std::unique_ptr<GameObject> UI_Page_AIimage_Photocard::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0.09f, 0.09f, 0.11f, 1};
  auto* page = root->AddComponent<UI_Page_AIimage_Photocard>();
  GameObject* r = root.get();
  GameObject* pivot = GameObject::Create("PivotPhotoCard", r);
  pivot->transform().sizeDelta = UI_Contents_PhotoCard::kCardSize;
  pivot->transform().anchoredPosition = {0, 170};
  page->rtfPivotPhotoCard = &pivot->transform();
  GameObject* guide = GameObject::Create("TxtGuide", r);
  guide->transform().sizeDelta = {960, 60};
  guide->transform().anchoredPosition = {0, -470};
  page->txtGuide = guide->AddComponent<platform::Text>();
  page->txtGuide->alignment = platform::Text::kAlignCenter;
  GameObject* list = GameObject::Create("ScrollView", r);
  list->transform().sizeDelta = {1080, kListHeight};
  list->transform().anchoredPosition = {0, -640};
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  auto* rect = list->AddComponent<platform::LoopScrollRect>();
  rect->axis = platform::LoopScrollRect::Axis::Horizontal;
  rect->spacing = 20;
  GameObject::Create("Content", list);
  page->scrollView = list->AddComponent<InfinityScrollView>();
  page->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Photocard::kTypeName), &UI_ContentsUnit_Photocard::BuildTemplate});
  GameObject* save = GameObject::Create("BtnSave", r);
  save->transform().sizeDelta = kSaveSize;
  save->transform().anchoredPosition = {0, -850};
  save->AddComponent<platform::Image>()->color = UI_ContentsUnit_Photocard::COLOR_SELECTED;
  page->btnSave = save->AddComponent<platform::Button>();
  GameObject* saveLabel = GameObject::Create("TxtSaveBtn", save);
  saveLabel->transform().Stretch();
  page->txtSaveBtn = saveLabel->AddComponent<platform::Text>();
  page->txtSaveBtn->alignment = platform::Text::kAlignCenter;
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  // Anchored along the whole top edge with the pivot at its own top, so the bar spans the page's
  // width and hangs down from the top.
  page->topBar->transform().anchorMin = {0, 1};
  page->topBar->transform().anchorMax = {1, 1};
  page->topBar->transform().pivot = {0.5f, 1};
  // Adopted last, which makes the input panel the last sibling, after the card, list, button and
  // top bar.
  std::unique_ptr<GameObject> input = UI_PhotoCard_Input_Text::BuildTemplate();
  input->SetName("ContentsTextInput");
  page->contentsTextInput = r->Adopt(std::move(input))->GetComponent<UI_PhotoCard_Input_Text>();
  return root;
}

}  // namespace UI
