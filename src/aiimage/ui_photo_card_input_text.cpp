/*
 * Lets the user edit one text with its alignment and colour on a panel at the bottom of its
 * parent. The input's text mesh holds the working alignment and colour: opening writes them there,
 * the buttons change them there, and completing reads them back, so what is handed on is what was
 * on show. Typing does not rebuild the layout at once; it clears a flag that the late update finds
 * and sets again. BuildTemplate makes the whole tree, hidden until Show, while the handlers
 * tolerate widgets that were not set.
 */
#include "aiimage/ui_photo_card_input_text.h"

#include <algorithm>
#include <string>

#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kPanelSize{1080, 700};
constexpr Vector2 kButtonSize{160, 100};
constexpr float kSwatchSide = 90;
// The colours offered, white first.
constexpr Color kSwatches[] = {{1, 1, 1, 1},
                               {0, 0, 0, 1},
                               {0.96f, 0.26f, 0.21f, 1},
                               {1, 0.76f, 0.03f, 1},
                               {0.3f, 0.69f, 0.31f, 1},
                               {0.13f, 0.59f, 0.95f, 1},
                               {0.26f, 0.18f, 0.95f, 1},
                               {0.91f, 0.12f, 0.39f, 1}};

// Sets only position and size; anchors and pivot keep their defaults.
GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

// Pass image to keep hold of the button's picture, as the align button does so that its icon can
// be swapped later.
platform::Button* ButtonAt(const char* name, GameObject* parent, Vector2 pos, platform::Image** image = nullptr) {
  GameObject* go = Place(name, parent, pos, kButtonSize);
  auto* img = go->AddComponent<platform::Image>();
  if (image) *image = img;
  return go->AddComponent<platform::Button>();
}

}  // namespace

void UI_PhotoCard_Input_Text::Awake() {
  Base::Awake();
  if (objColorList) objColorList->SetActive(false);
  if (imgSelectedColor) imgSelectedColor->gameObject().SetActive(false);
  if (btnCompleteText) btnCompleteText->onClick().Subscribe(lifetime(), [this] { OnClickCompleteText(); });
  if (btnAlign) btnAlign->onClick().Subscribe(lifetime(), [this] { OnClickAlign(); });
  if (btnColor) btnColor->onClick().Subscribe(lifetime(), [this] { OnClickColor(); });
  // Each handler captures its position in unitColors. Entries added after this loop get no
  // handler, and reordering them would make a tap pick another swatch's colour.
  for (size_t i = 0; i < unitColors.size(); ++i)
    if (unitColors[i].btnColor) unitColors[i].btnColor->onClick().Subscribe(lifetime(), [this, i] { OnClickColor(i); });
  if (txtCompleteBtn) txtCompleteBtn->text = TxtMgr::Get("Complete");
  if (inputText) {
    inputText->SetPlaceHolderText(TxtMgr::Get("InputField_Placehold_2"));
    // Clearing childControlHeight both lets go of the input's height and marks the layout as due
    // for LateUpdate, so several changes in one frame cost one rebuild.
    inputText->OnValueChanged().Subscribe(lifetime(), [this](const std::string& typed) {
      if (vLayoutGroup) vLayoutGroup->childControlHeight = false;
      ShowCount(typed);
    });
    if (inputText->nativeInput) {
      // Scrolling is off while the native field is being edited. The begin and end handlers belong
      // together: without the second, the scroll view would stay disabled after the first edit.
      inputText->nativeInput->OnBeginEdit().Subscribe(lifetime(), [this] {
        if (scrollRect) scrollRect->SetEnabled(false);
      });
      inputText->OnEndEdit().Subscribe(lifetime(), [this](const std::string&, platform::EndEditReason) {
        if (scrollRect) scrollRect->SetEnabled(true);
      });
    }
  }
}

// Call before Show: ShowAlign takes its icon from iGameUI and leaves the old one while that is
// null.
void UI_PhotoCard_Input_Text::Init(IGameUI* ui) { Base::InitAfterCreation(ui); }

void UI_PhotoCard_Input_Text::LateUpdate() {
  // The layout is rebuilt around an input that grew with the frame's typing.
  if (vLayoutGroup && !vLayoutGroup->childControlHeight) {
    // Set back before SetLayout, so the rebuild runs with height control on and the next frame
    // does not repeat it.
    vLayoutGroup->childControlHeight = true;
    vLayoutGroup->SetLayout();
  }
}

// Sets up the panel from the given values, so it can be reused for one text after another. The
// colour list starts closed whatever its state was at the last use.
void UI_PhotoCard_Input_Text::Show(const std::string& text, int alignOption, float r, float g, float b, float a) {
  gameObject().SetActive(true);
  if (objColorList) objColorList->SetActive(false);
  if (inputText) inputText->SetText(text);
  if (platform::Text* shown = inputText ? inputText->TextMesh() : nullptr) {
    shown->alignment = alignOption;
    shown->color = {r, g, b, a};
  }
  ShowAlign(alignOption);
  const auto* found = std::find(ALIGN_OPTIONS.begin(), ALIGN_OPTIONS.end(), alignOption);
  // Keeps the align button in step with the text: opened centred, at index 1, the next tap gives
  // right. An alignment outside ALIGN_OPTIONS is still applied to the text, but the index stays as
  // it was.
  if (found != ALIGN_OPTIONS.end()) alignIndex = static_cast<size_t>(found - ALIGN_OPTIONS.begin());
  if (imgSelectedColor) imgSelectedColor->gameObject().SetActive(true);
  for (size_t i = 0; i < unitColors.size(); ++i) {
    // Compared with a tolerance, because a colour that has been stored and read back may differ
    // slightly from the swatch's floats. The first match wins.
    if (unitColors[i].imgColor && SameColor(unitColors[i].imgColor->color, {r, g, b, a})) {
      SetSelectedColor(i, true);
      break;
    }
  }
  // Written directly, so the count is right whether or not SetText reports a change.
  ShowCount(text);
}

void UI_PhotoCard_Input_Text::Hide() { gameObject().SetActive(false); }

void UI_PhotoCard_Input_Text::ShowAlign(int alignOption) {
  if (imgAlignBtn && iGameUI) imgAlignBtn->sprite = iGameUI->GetSprite(AlignSpriteName(alignOption));
}

// Counts UTF-16 units, not visible characters: "Hello" with a limit of 40 shows 5/40, while an
// emoji outside the basic plane adds 2.
void UI_PhotoCard_Input_Text::ShowCount(const std::string& text) {
  if (!txtTextCount) return;
  const int limit = inputText ? inputText->CharacterLimit() : 0;
  txtTextCount->text =
      platform::text::Format("{0}/{1}", {static_cast<int64_t>(platform::text::Utf16Length(text)), limit});
}

std::string UI_PhotoCard_Input_Text::AlignSpriteName(int alignOption) {
  // Only the low byte carries the horizontal part; higher bits are dropped. 0x202 gives 2, hence
  // icon_align_center, and a value other than 2 or 4 falls back to left.
  const int horizontal = alignOption & 0xFF;
  const char* name = horizontal == 2 ? "center" : horizontal == 4 ? "right" : "left";
  return std::string("icon_align_") + name;
}

void UI_PhotoCard_Input_Text::OnClickAlign() {
  // Steps left, center, right and round again: from index 2, (2 + 1) % 3 is 0.
  alignIndex = (alignIndex + 1) % ALIGN_OPTIONS.size();
  const int align = ALIGN_OPTIONS[alignIndex];
  if (platform::Text* shown = inputText ? inputText->TextMesh() : nullptr) shown->alignment = align;
  ShowAlign(align);
}

void UI_PhotoCard_Input_Text::OnClickColor() {
  if (objColorList) objColorList->SetActive(!objColorList->activeSelf());
}

// Takes the colour from the swatch's image, so the swatch and the text cannot disagree. The list
// stays open for another try.
void UI_PhotoCard_Input_Text::OnClickColor(size_t index) {
  if (index >= unitColors.size() || !unitColors[index].imgColor) return;
  if (platform::Text* shown = inputText ? inputText->TextMesh() : nullptr)
    shown->color = unitColors[index].imgColor->color;
  SetSelectedColor(index, true);
}

// There is one mark for all swatches, moved to the chosen one, so selecting a swatch unselects the
// last. With isSelected false the index is ignored and the mark is hidden.
void UI_PhotoCard_Input_Text::SetSelectedColor(size_t index, bool isSelected) {
  if (!imgSelectedColor) return;
  if (!isSelected) {
    imgSelectedColor->gameObject().SetActive(false);
    return;
  }
  imgSelectedColor->gameObject().SetActive(true);
  if (index >= unitColors.size() || !unitColors[index].btnColor) return;
  GameObject& mark = imgSelectedColor->gameObject();
  mark.SetParent(&unitColors[index].btnColor->gameObject());
  // Zeroed after the move to the new parent, since the position is relative to it; this puts the
  // mark on the swatch's anchor point.
  mark.transform().anchoredPosition = {0, 0};
  // A white mark would vanish on the white swatch, so that one gets a grey mark.
  const bool white = unitColors[index].imgColor && SameColor(unitColors[index].imgColor->color, Color::White());
  imgSelectedColor->color = white ? COLOR_SELECTED_ON_WHITE : Color::White();
}

// Hides first and calls onComplete last, so a handler that shows the panel again is not undone.
// Without a text mesh it falls back to the alignment at alignIndex and to white.
void UI_PhotoCard_Input_Text::OnClickCompleteText() {
  Hide();
  platform::Text* shown = inputText ? inputText->TextMesh() : nullptr;
  const std::string text = inputText ? inputText->Text() : std::string();
  const int align = shown ? shown->alignment : ALIGN_OPTIONS[alignIndex];
  const Color color = shown ? shown->color : Color::White();
  if (onComplete) onComplete(text, align, color);
}

bool UI_PhotoCard_Input_Text::SameColor(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // The limit is on the squared distance, so colours match within about 0.00001. One step of an
  // 8-bit channel, 1/255, squares to about 0.000015 and already counts as different.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The caller owns the returned root. The panel's pointers refer to objects inside that tree and
// are good only as long as it lives.
std::unique_ptr<GameObject> UI_PhotoCard_Input_Text::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kPanelSize;
  // Anchors and pivot tie the panel to the bottom edge of its parent, growing upwards.
  root->transform().anchorMin = {0, 0};
  root->transform().anchorMax = {1, 0};
  root->transform().pivot = {0.5f, 0};
  root->AddComponent<platform::Image>()->color = {0.12f, 0.12f, 0.14f, 0.96f};
  auto* panel = root->AddComponent<UI_PhotoCard_Input_Text>();
  GameObject* r = root.get();
  // Being 120 shorter and 60 lower than the panel, the scroll view reaches its bottom and leaves a
  // strip of 120 at the top for the buttons.
  GameObject* scroll = Place("ScrollView", r, {0, -60}, {kPanelSize.x, kPanelSize.y - 120});
  panel->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  GameObject* content = Place("Content", scroll, {0, 0}, {kPanelSize.x, kPanelSize.y - 120});
  panel->scrollRect->SetContent(content);
  panel->vLayoutGroup = content->AddComponent<platform::VerticalLayoutGroup>();
  panel->vLayoutGroup->childControlHeight = true;
  GameObject* field = Place("InputText", content, {0, 0}, {kPanelSize.x - 60, 240});
  panel->inputText = ZRInputField::Build(*field, platform::text::LineKind::MultiLine);
  panel->inputText->SetCharacterLimit(kCharacterLimit);
  panel->inputText->SetLineLimit(kLineLimit);
  panel->txtTextCount = Place("TxtTextCount", content, {0, 0}, {kPanelSize.x - 60, 50})->AddComponent<platform::Text>();
  GameObject* colors = Place("ObjColorList", content, {0, 0}, {kPanelSize.x - 60, kSwatchSide + 20});
  // Centres the row: 8 swatches at a pitch of 90 + 20 = 110 start at -7 * 110 / 2 = -385 and end
  // at 385. The cast comes first because negating an unsigned size would wrap round.
  float x = -(static_cast<float>(std::size(kSwatches)) - 1) * (kSwatchSide + 20) / 2;
  for (const Color& swatch : kSwatches) {
    GameObject* go = Place("BtnSwatch", colors, {x, 0}, {kSwatchSide, kSwatchSide});
    auto* image = go->AddComponent<platform::Image>();
    image->color = swatch;
    // The order of kSwatches becomes the index that OnClickColor and SetSelectedColor use.
    panel->unitColors.push_back({go->AddComponent<platform::Button>(), image});
    x += kSwatchSide + 20;
  }
  panel->objColorList = colors;
  // Begins under the list itself; SetSelectedColor later moves it onto a swatch.
  GameObject* mark = Place("ImgSelectedColor", colors, {0, 0}, {kSwatchSide / 3, kSwatchSide / 3});
  panel->imgSelectedColor = mark->AddComponent<platform::Image>();
  // The mark lies over the swatch's button and must let taps through to it.
  panel->imgSelectedColor->raycastTarget = false;
  panel->rtfSelectedColor = &mark->transform();
  // 350 - 50 - 10 = 290, so the buttons span 240 to 340, above the scroll view's top at 230.
  const float top = kPanelSize.y / 2 - kButtonSize.y / 2 - 10;
  panel->btnAlign = ButtonAt("BtnAlign", r, {-kPanelSize.x / 2 + 100, top}, &panel->imgAlignBtn);
  panel->btnColor = ButtonAt("BtnColor", r, {-kPanelSize.x / 2 + 280, top});
  panel->btnCompleteText = ButtonAt("BtnCompleteText", r, {kPanelSize.x / 2 - 100, top});
  panel->txtCompleteBtn = Place("TxtCompleteBtn", &panel->btnCompleteText->gameObject(), {0, 0}, kButtonSize)
                              ->AddComponent<platform::Text>();
  // Stays hidden until Show makes it active.
  root->SetActive(false);
  return root;
}

}  // namespace UI
