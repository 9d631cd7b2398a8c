/*
 * Edits a four-letter type as four two-way switches, each tied to the pair with its own index in
 * the record. Initialisation labels the switches and wires their buttons, Set fills in missing
 * letters and binds each switch to its pair, and a tap then changes that pair through the switch.
 * Value reads the letters back from the record, not from the switches, so the record is the one
 * source of truth.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_mbti_edit.h"

#include <cctype>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "world/sheets/edit/units/edit_unit_frame.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 520};
constexpr float kAxisTop = 40;
constexpr float kAxisStep = 100;
constexpr platform::Vector2 kAxisSize{900, 90};
constexpr float kOptionX = 300;
// Must stay equal to the size of mbtis and of kNames, since BuildTemplate indexes both up to this
// count.
constexpr size_t kAxisCount = static_cast<size_t>(eMBTI::Max);

}  // namespace

void UI_ContentsUnit_Character_Mbti_Edit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  if (txtSub) txtSub->text = TxtMgr::Get("Component_MBTI_Text_01");
  for (size_t i = 0; i < mbtis.size(); ++i) {
    Mbti& axis = mbtis[i];
    axis.SetLabels(static_cast<eMBTI>(i));
    // The handler holds a reference into mbtis, which is stored inside the unit, so it stays good
    // while the unit lives.
    if (axis.btnToggle) axis.btnToggle->onClick().Subscribe(Wiring(), [&axis] { axis.OnLeftRight(); });
  }
}

// Only the number of pairs is checked; wrong letters are left for Bind to sort out.
bool UI_ContentsUnit_Character_Mbti_Edit::IsDataExisted() const {
  return data && data->contentList.size() == kAxisCount;
}

std::string UI_ContentsUnit_Character_Mbti_Edit::Title() const { return txtTitle ? txtTitle->text : std::string(); }

void UI_ContentsUnit_Character_Mbti_Edit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                                              const std::string& title) {
  SetDefault(std::move(record), categoryKey, title);
  if (txtTitle) txtTitle->text = RecordTitle();
  if (!IsDataExisted()) {
    for (size_t i = 0; i < kAxisCount; ++i) {
      const char* key = Mbti::KeyOf(static_cast<eMBTI>(i));
      // The default is the first letter of the axis key in lower case, so "EI" gives "e" and "JP"
      // gives "j". The cast to unsigned char is needed because tolower is undefined for negative
      // values.
      AddValue(i, key, std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])))));
    }
    // Makes the defaults the baseline, so a new record does not count as edited. Bind runs after
    // this, so a letter it corrects does count as a change.
    SynchronizeData();
  }
  for (size_t i = 0; i < mbtis.size(); ++i) mbtis[i].Bind(data, i);
}

void UI_ContentsUnit_Character_Mbti_Edit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  for (Mbti& axis : mbtis) axis.Unbind();
}

// Joins the values in list order, so "i", "s", "f", "p" become "ISFP" and the description key
// "MBTI_Desc_ISFP". Upper-casing comes before the lookup because records may hold either case.
std::string UI_ContentsUnit_Character_Mbti_Edit::Value() const {
  std::string letters;
  if (data)
    for (const WorldCharacterComponentContent& pair : data->contentList) letters += pair.value;
  for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return platform::text::Format("[{0} {1}]", letters, TxtMgr::Get("MBTI_Desc_" + letters));
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Mbti_Edit::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_Mbti_Edit>();
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  // In eMBTI order, because InitAfterCreation labels row i as axis i.
  static const char* const kNames[] = {"EI", "SN", "TF", "JP"};
  for (size_t i = 0; i < kAxisCount; ++i) {
    Mbti& axis = unit->mbtis[i];
    const float y = kAxisTop - kAxisStep * static_cast<float>(i);
    GameObject* row = parts::Place(kNames[i], f.move, {0, y}, kAxisSize);
    row->AddComponent<platform::Image>();
    axis.btnToggle = row->AddComponent<platform::Button>();
    const float xs[2] = {-kOptionX, kOptionX};
    const char* sides[2] = {"Left", "Right"};
    for (size_t o = 0; o < 2; ++o) {
      GameObject* option = parts::Place(sides[o], row, {xs[o], 0}, {200, 80});
      axis.mbtiElmnts[o].txtKr = parts::Label("TxtKr", option, {0, 15});
      axis.mbtiElmnts[o].txtEn = parts::Label("TxtEn", option, {0, -20});
    }
    axis.goLeft = parts::Place("GoLeft", row, {-kOptionX, 0}, {220, 90});
    // The markers lie over the row, so they must not catch taps meant for its button.
    axis.goLeft->AddComponent<platform::Image>()->raycastTarget = false;
    axis.goRight = parts::Place("GoRight", row, {kOptionX, 0}, {220, 90});
    axis.goRight->AddComponent<platform::Image>()->raycastTarget = false;
  }
  return root;
}

}  // namespace UI
