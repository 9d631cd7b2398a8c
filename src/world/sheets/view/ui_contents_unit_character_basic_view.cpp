/*
 * Fills one shared block from several components, one Set call for each. A call writes only the
 * part that belongs to its component type and leaves the others as they were, so the block is
 * complete only after the last call. Unset empties the value texts and hides the age and height
 * row again, which makes the unit ready for another page.
 */
#include "world/sheets/view/ui_contents_unit_character_basic_view.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 900};
constexpr platform::Vector2 kMediaSize{720, 720};
}  // namespace

void UI_ContentsUnit_Character_Basic_View::Awake() {
  UI_ContentsUnit_Character_Media_View::Awake();
  if (txtAge) txtAge->text = TxtMgr::Get("Component_View_Basic_01");
  if (txtHeight) txtHeight->text = TxtMgr::Get("Component_View_Basic_02");
}

void UI_ContentsUnit_Character_Basic_View::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Character_Media_View::InitAfterCreation(ui);
  if (goAgeHeight) goAgeHeight->SetActive(false);
}

void UI_ContentsUnit_Character_Basic_View::Set(const WorldCharacterComponent& component,
                                               const ManageWorldCategoryDetailStateParam& p,
                                               std::shared_ptr<ActionStream> actions) {
  // This must come first: the lines below read the component type, data and page through members,
  // not through the arguments. It calls the general unit's Set directly, so the media steps are
  // done here.
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  BindButtons();
  categoryKey = param.categoryKey;
  blockType = param.block_type;
  // A component without contents falls back to the page's own fields, the title for a name and the
  // intro for a word. The check also keeps GetValue(0) from being asked of an empty list.
  const bool hasContents = !data.contentList.empty();
  switch (componentType) {
    case eCharacterComponentType::Chr_Cmpt_Image_Video:
      SetMedia(true);
      break;
    case eCharacterComponentType::Chr_Cmpt_Name:
      if (txtTitle) txtTitle->text = hasContents ? GetValue(0) : param.data.title;
      break;
    case eCharacterComponentType::Chr_Cmpt_Body_Type:
      // The row starts hidden and appears only once a body type component arrives. Value 0 is the
      // age and value 1 the height.
      if (goAgeHeight) goAgeHeight->SetActive(true);
      if (txtAgeNum) txtAgeNum->text = ValueOrUnknown(0);
      if (txtHeightNum) txtHeightNum->text = ValueOrUnknown(1);
      break;
    case eCharacterComponentType::Chr_Cmpt_Word:
      // The fallback is chosen inside OrUnknown, so an empty intro passes through it as well; the
      // name above has no such step.
      if (txtComment) txtComment->text = OrUnknown(hasContents ? GetValue(0) : param.data.intro);
      break;
    default:
      break;
  }
  // Whatever the order of the components, the overlays follow the page's block state.
  SetBlockObj(blockForPicture, blockType);
}

void UI_ContentsUnit_Character_Basic_View::Unset() {
  UI_ContentsUnit_Character_Media_View::Unset();
  // The captions txtAge and txtHeight are left out on purpose of reuse: only Awake writes them, so
  // clearing them would leave them blank for the next page.
  for (platform::Text* t : {txtTitle, txtAgeNum, txtHeightNum, txtComment})
    if (t) t->text.clear();
  if (goAgeHeight) goAgeHeight->SetActive(false);
  mediaType = 0;
}

// Reads back what the name component last wrote, so the result depends on that component having
// been Set already; after Unset it is empty.
std::string UI_ContentsUnit_Character_Basic_View::MediaTitle() const { return txtTitle ? txtTitle->text : ""; }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Basic_View::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Basic_View>();
  // Heights are measured from the centre, upwards: top is 450, the media is centred at 90 and ends
  // at -270. The title, the row and the word then follow at -300, -350 and -400, above the lower
  // edge at -450.
  const float top = kSize.y / 2;
  BuildMediaParts(*view, root.get(), {0, top - kMediaSize.y / 2}, kMediaSize);
  const float below = top - kMediaSize.y;
  view->txtTitle = Label("TxtTitle", root.get(), {0, below - 30});
  view->goAgeHeight = Place("GoAgeHeight", root.get(), {0, below - 80}, {kSize.x, 40});
  // Captions and values are children of the row, so switching goAgeHeight hides all four together.
  view->txtAge = Label("TxtAge", view->goAgeHeight, {-300, 0});
  view->txtAgeNum = Label("TxtAgeNum", view->goAgeHeight, {-200, 0});
  view->txtHeight = Label("TxtHeight", view->goAgeHeight, {0, 0});
  view->txtHeightNum = Label("TxtHeightNum", view->goAgeHeight, {100, 0});
  view->txtComment = Label("TxtComment", root.get(), {0, below - 130});
  return root;
}

}  // namespace UI
