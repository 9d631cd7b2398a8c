/*
 * Runs a sheet at the bottom of the screen on which the user picks a file upload or types an
 * address. Awake fills in the texts and connects the controls, and what stands in the address
 * field decides which of the two choices looks disabled. Choices and background taps all go
 * through Select to the handler given to Set. The sheet does not close itself on a choice; that is
 * left to the owner. Set also starts the layout work that Update repeats from then on.
 */
#include "app/popups/ui_popup_media_upload.h"

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/layout_group.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kTextSize{900, 70};
constexpr Vector2 kGuideSize{900, 110};
constexpr Vector2 kButtonSize{900, 130};
constexpr Vector2 kInputSize{900, 110};
constexpr int kPadding = 40;
constexpr float kSpacing = 24;
constexpr platform::Color kDisabledLook{0.5f, 0.5f, 0.5f, 1};

platform::Text* Label(const char* name, GameObject* parent, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = size;
  return go->AddComponent<platform::Text>();
}

// A choice: its button with a label, and over it the disabled look with a label of its own. The look only
// shows; taps still reach the button beneath.
platform::Button* Choice(const char* name, const char* disabledName, GameObject* parent, GameObject*& disabled,
                         std::vector<platform::Text*>& labels) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = kButtonSize;
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  // The button's own label and the one on its disabled look go into the same list, so SetTexts
  // gives both the same words. The file choice, for example, shows MediaUpload_2 in either state.
  labels.push_back(Label("Text", go, kButtonSize));
  disabled = GameObject::Create(disabledName, go);
  disabled->transform().Stretch();
  auto* look = disabled->AddComponent<platform::Image>();
  look->color = kDisabledLook;
  look->raycastTarget = false;
  labels.push_back(Label("Text", disabled, kButtonSize));
  return button;
}

void SetTexts(const std::vector<platform::Text*>& labels, const std::string& text) {
  for (platform::Text* label : labels)
    if (label) label->text = text;
}

}  // namespace

// The subscriptions are bound to the sheet's lifetime, because their handlers capture this and
// must not run after it is gone.
void UI_Popup_Media_Upload::Awake() {
  Base::Awake();
  if (txtTitle) txtTitle->text = TxtMgr::Get("MediaUpload_1");
  SetTexts(txtFileLabels, TxtMgr::Get("MediaUpload_2"));
  if (txtGuide) txtGuide->text = TxtMgr::Get("MediaUpload_3");
  if (txtUrlTitle) txtUrlTitle->text = TxtMgr::Get("MediaUpload_4");
  SetTexts(txtUrlLabels, TxtMgr::Get("MediaUpload_5"));
  if (inputUrl) {
    inputUrl->SetPlaceHolderText(TxtMgr::Get("MediaUpload_6"));
    // The first character typed disables the file choice and enables the look of the address
    // choice; emptying the field turns both back.
    inputUrl->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { SetFileEnabled(text.empty()); });
  }
  if (btnFile)
    btnFile->onClick().Subscribe(lifetime(), [this] {
      // The disabled look lets taps through to the button, so the state has to be checked here;
      // otherwise a greyed-out file choice would still report.
      if (fileEnabled_) Select(CmdType::UploadFile, {});
    });
  // The address choice reports even while it looks disabled: the owner checks the address.
  if (btnUrl)
    btnUrl->onClick().Subscribe(lifetime(), [this] { Select(CmdType::UploadUrl, inputUrl ? inputUrl->Text() : ""); });
  if (btnBg) btnBg->onClick().Subscribe(lifetime(), [this] { Select(CmdType::Cancel, {}); });
}

void UI_Popup_Media_Upload::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Matches an empty address field: the file choice is open and the address choice looks disabled
  // until something is typed.
  SetFileEnabled(true);
}

void UI_Popup_Media_Upload::Set(std::function<void(CmdType, const std::string&)> onSelected) {
  onSelected_ = std::move(onSelected);
  // Until this is set, Update leaves the layout and the scroll area alone.
  following_ = true;
}

void UI_Popup_Media_Upload::Update() {
  if (!following_) return;
  SetScrollContentRootHeight();
  // Set again after every refit, so vertical scrolling that is switched on elsewhere lasts no
  // longer than the next update.
  if (scrollRect) scrollRect->vertical = false;
}

void UI_Popup_Media_Upload::SetScrollContentRootHeight() {
  if (contentSizeFitter) contentSizeFitter->SetLayout();
}

// The two looks are always set to opposite states, so exactly one of the choices appears disabled.
// Only fileEnabled_ blocks a tap; the address look has no such effect.
void UI_Popup_Media_Upload::SetFileEnabled(bool enabled) {
  fileEnabled_ = enabled;
  if (objFileDisabled) objFileDisabled->SetActive(!enabled);
  if (objUrlDisabled) objUrlDisabled->SetActive(enabled);
}

void UI_Popup_Media_Upload::Select(CmdType cmd, const std::string& text) {
  // Copied first: the owner destroys the sheet from its handler.
  std::function<void(CmdType, const std::string&)> handler = onSelected_;
  // Nothing of the sheet is touched after this call. The text is a temporary of the calling
  // handler, so it too stays valid if the sheet is destroyed meanwhile.
  if (handler) handler(cmd, text);
}

void UI_Popup_Media_Upload::Dispose(bool disposing) {
  if (disposedValue) return;
  // Only an explicit dispose asks the view manager to destroy the sheet, and a sheet already
  // marked as disposed never gets this far.
  if (disposing && iGameUI) iGameUI->DestroyUI(this);
  Base::Dispose(disposing);
}

std::unique_ptr<GameObject> UI_Popup_Media_Upload::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Popup_Media_Upload>();

  GameObject* bg = GameObject::Create("BtnBg", root.get());
  bg->transform().Stretch();
  bg->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  view->btnBg = bg->AddComponent<platform::Button>();

  // The viewport draws nothing, so a touch beside the sheet reaches the background.
  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  view->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  view->scrollRect->horizontal = false;

  GameObject* content = GameObject::Create("Content", scroll);
  platform::RectTransform& rt = content->transform();
  // Both anchors lie on the bottom edge and span its whole width, and the pivot is at the bottom
  // too. The sheet is therefore as wide as the viewport and grows upwards when its height changes.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0};
  rt.pivot = {0.5f, 0};
  content->AddComponent<platform::Image>();
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->padding = {kPadding, kPadding, kPadding, kPadding};
  column->spacing = kSpacing;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  view->contentSizeFitter = content->AddComponent<platform::ContentSizeFitter>();
  // The height follows from the column. At the sizes set below, the six children add up to 620,
  // five gaps of 24 add 120 and the padding adds 80, which makes 820.
  view->contentSizeFitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  view->scrollRect->SetContent(content);

  view->txtTitle = Label("TxtTitle", content, kTextSize);
  view->txtGuide = Label("TxtGuide", content, kGuideSize);
  // The column stacks its children in the order of creation, so moving these lines rearranges the
  // sheet. Choice also writes the disabled look and the labels straight into the view's fields,
  // where Awake and SetFileEnabled use them.
  view->btnFile = Choice("BtnFile", "ObjFileDisabled", content, view->objFileDisabled, view->txtFileLabels);
  view->txtUrlTitle = Label("TxtUrlTitle", content, kTextSize);
  GameObject* field = GameObject::Create("InputUrl", content);
  field->transform().sizeDelta = kInputSize;
  field->AddComponent<platform::Image>();
  view->inputUrl = ZRInputField::Build(*field);
  view->btnUrl = Choice("BtnUrl", "ObjUrlDisabled", content, view->objUrlDisabled, view->txtUrlLabels);
  return root;
}

}  // namespace UI
