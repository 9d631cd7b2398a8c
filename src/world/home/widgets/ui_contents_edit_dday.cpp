/*
 * Builds and runs the sheet that edits a D-day's title, date and one on/off option. BuildUnder
 * makes the object tree and hands it to a parent; InitAfterCreation must follow, since it sets the
 * input limits, texts and button handlers. Show then fills the sheet and Hide closes it, both
 * reporting through onShow. Title, date and option have no copies here: they live in the input
 * field, the date text and a mark's active flag.
 */
#include "world/home/widgets/ui_contents_edit_dday.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSheetSize{1080, 640};
constexpr platform::Vector2 kClosePos{480, 260};
constexpr platform::Vector2 kCloseSize{80, 80};
constexpr platform::Vector2 kInputPos{0, 150};
constexpr platform::Vector2 kInputSize{900, 100};
constexpr platform::Vector2 kCountPos{400, 80};
constexpr platform::Vector2 kDateTitlePos{-380, 0};
constexpr platform::Vector2 kDatePos{100, 0};
constexpr platform::Vector2 kDateSize{600, 90};
constexpr platform::Vector2 kOptionPos{0, -150};
constexpr platform::Vector2 kOptionSize{900, 120};
constexpr platform::Vector2 kOptionMarkPos{-400, 0};
constexpr platform::Vector2 kOptionMarkSize{60, 60};
constexpr platform::Vector2 kOptionTitlePos{-100, 20};
constexpr platform::Vector2 kOptionDescPos{-100, -30};

// TextDate returns a reference, so the case without a date text needs a string that outlives the
// call.
const std::string kNoDate;

}  // namespace

void UI_Contents_Edit_Dday::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (inputField) {
    inputField->SetCharacterLimit(kTitleLimit);
    inputField->SetLineLimit(1);
    inputField->SetPlaceHolderText(TxtMgr::Get("DdayWidget_Title"));
    inputField->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { ShowCount(text); });
  }
  if (txtDateTitle) txtDateTitle->text = TxtMgr::Get("Date");
  if (txtOption1Title) txtOption1Title->text = TxtMgr::Get("Dday_Option_2");
  if (txtOption1Desc) txtOption1Desc->text = TxtMgr::Get("Dday_Option_1");
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
  if (btnOption1) btnOption1->onClick().Subscribe(lifetime(), [this] { SetToggleOption1(!IsOnOption1(), true); });
  // Puts the two marks into opposite states before the first showing, silently, because no user
  // turned the option.
  SetToggleOption1(false, false);
  ShowCount(inputField ? inputField->Text() : std::string());
}

void UI_Contents_Edit_Dday::Show(const std::string& title, const std::string& date) {
  Base::Show();
  if (inputField) inputField->SetText(title, false);
  ShowCount(title);
  SetDate(date);
  // Raised last, so a listener that reads the sheet finds the new title and date.
  if (onShow) onShow(true);
}

void UI_Contents_Edit_Dday::Hide() {
  // Raised before the base hides the sheet, so a listener runs while it is still up.
  if (onShow) onShow(false);
  Base::Hide();
}

void UI_Contents_Edit_Dday::SetDate(const std::string& text) {
  if (txtDate) txtDate->text = text;
}

const std::string& UI_Contents_Edit_Dday::TextDate() const { return txtDate ? txtDate->text : kNoDate; }

// The on mark's own active flag is the stored state. Show and Hide do not touch it, so the choice
// lasts between showings; a missing mark reads as off.
bool UI_Contents_Edit_Dday::IsOnOption1() const { return objOption1On && objOption1On->activeSelf(); }

void UI_Contents_Edit_Dday::SetToggleOption1(bool isOn, bool isRaiseEvent) {
  if (objOption1On) objOption1On->SetActive(isOn);
  if (objOption1Off) objOption1Off->SetActive(!isOn);
  if (isRaiseEvent && onToggleOption1) onToggleOption1(isOn);
}

void UI_Contents_Edit_Dday::ShowCount(const std::string& title) {
  // Counts UTF-16 units, not bytes: a Hangul syllable is 1 and an emoji such as the party popper
  // 2, so five syllables, a space and that emoji give 8/25.
  if (txtTextCount)
    txtTextCount->text =
        platform::text::Format("{0}/{1}", static_cast<int>(platform::text::Utf16Length(title)), kTitleLimit);
}

std::unique_ptr<platform::GameObject> UI_Contents_Edit_Dday::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSheetSize;
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();
  auto* view = r->AddComponent<UI_Contents_Edit_Dday>();

  platform::Text* closeLabel = nullptr;
  view->btnClose = parts::TextButton("BtnClose", r, kClosePos, kCloseSize, closeLabel);
  closeLabel->text = std::string("X");
  GameObject* field = parts::Place("InputField", r, kInputPos, kInputSize);
  view->inputField = ZRInputField::Build(*field);
  view->txtTextCount = parts::Label("TxtTextCount", r, kCountPos);
  view->txtDateTitle = parts::Label("TxtDateTitle", r, kDateTitlePos);
  // The label comes back through the last argument, so txtDate is the date button's own caption
  // and SetDate changes what the button shows.
  view->btnDate = parts::TextButton("BtnDate", r, kDatePos, kDateSize, view->txtDate);
  view->txtDate->gameObject().SetName("TxtDate");
  platform::Text* optionLabel = nullptr;
  view->btnOption1 = parts::TextButton("BtnOption1", r, kOptionPos, kOptionSize, optionLabel);
  optionLabel->gameObject().SetName("TxtOption1Title");
  view->txtOption1Title = optionLabel;
  optionLabel->transform().anchoredPosition = kOptionTitlePos;
  // The description and both marks hang under the option's button; the marks share one place
  // because SetToggleOption1 shows one at a time.
  GameObject* option = &view->btnOption1->gameObject();
  view->txtOption1Desc = parts::Label("TxtOption1Desc", option, kOptionDescPos);
  view->objOption1On = parts::Place("ObjOption1On", option, kOptionMarkPos, kOptionMarkSize);
  view->objOption1On->AddComponent<platform::Image>();
  view->objOption1Off = parts::Place("ObjOption1Off", option, kOptionMarkPos, kOptionMarkSize);
  view->objOption1Off->AddComponent<platform::Image>();
  return root;
}

UI_Contents_Edit_Dday* UI_Contents_Edit_Dday::BuildUnder(platform::GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  // The parent takes ownership of the tree; the returned pointer is borrowed and lives as long as
  // that tree.
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_Edit_Dday>();
}

}  // namespace UI
