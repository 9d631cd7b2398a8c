/*
 * Extends the base world card with ownership badges, a restriction panel and an edit button. Awake
 * sets the fixed texts and hooks up the buttons once, while SetData may run again for another
 * world and switches the parts to match it. Button handlers read the card's current fields when
 * tapped, so they act on the world shown at that moment. Parts are checked for null before use, so
 * a template may leave some out.
 */
#include "kit/world/ui_contents_unit_world_small.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_restriction_help.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{300, 460};
constexpr platform::Vector2 kIconSize{60, 60};
constexpr platform::Vector2 kRestrictSize{300, 200};
constexpr platform::Vector2 kRestrictButtonSize{140, 60};
constexpr platform::Vector2 kEditSize{80, 80};
}  // namespace

void UI_ContentsUnit_World_Small::Awake() {
  UI_ContentsUnit_World_Original::Awake();
  if (objRestrict) objRestrict->SetActive(false);
  if (textRestrictReasonBtn) textRestrictReasonBtn->text = TxtMgr::Get("Btn_Block_Reason");
  if (textInquiryBtn) textInquiryBtn->text = TxtMgr::Get("Btn_Block_Ask");
  if (btnRestrictReason)
    btnRestrictReason->onClick().Subscribe(lifetime(),
                                           [this] { WorldRestrictionHelp::ShowReason(iGameUI, Ref(), worldKey); });
  if (btnInquiry) btnInquiry->onClick().Subscribe(lifetime(), [this] { WorldRestrictionHelp::OpenInquiry(iApp); });
  if (btnEdit) btnEdit->onClick().Subscribe(lifetime(), [this] { OnClickEdit(); });
}

// Without word of ownership the world counts as someone else's, which hides the edit button.
void UI_ContentsUnit_World_Small::SetData(const WorldViewStructure& data) { SetData(data, false); }

void UI_ContentsUnit_World_Small::SetData(const WorldViewStructure& data, bool isOwnerWorld) {
  UI_ContentsUnit_World_Original::SetData(data);
  if (btnEdit) btnEdit->gameObject().SetActive(isOwnerWorld);
  // Type 1 shows the original badge and type 2 the contract one; any other value, such as 0, hides
  // the root that holds both.
  const bool badged = data.original_type == 1 || data.original_type == 2;
  if (objWorldIconRoot) objWorldIconRoot->SetActive(badged);
  if (objWorldOriginal) objWorldOriginal->SetActive(data.original_type == 1);
  if (objWorldContractUser) objWorldContractUser->SetActive(data.original_type == 2);
  const bool blocked = data.block_type == 1 || data.block_type == 2;
  if (objRestrict) objRestrict->SetActive(blocked);
  // The panel's texts and buttons may keep an earlier world's state here. They are its children in
  // the template, so hiding it hides them too.
  if (!blocked) return;
  if (textRestrict) textRestrict->text = TxtMgr::Get(data.block_type == 1 ? "Desc_Block_Auto" : "Desc_Block_Admin");
  // Only an administrator's restriction has a reason to read.
  if (btnRestrictReason) btnRestrictReason->gameObject().SetActive(data.block_type == 2);
  if (btnInquiry) btnInquiry->gameObject().SetActive(true);
}

void UI_ContentsUnit_World_Small::OnClickEdit() {
  // A tap before a world's data is set does nothing. The texture passed on is null when the card
  // has no cover image, so the receiver must allow for that.
  if (!onClickEdit || !Data) return;
  onClickEdit(*Data, imgCover ? imgCover->texture : nullptr);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Small::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  using parts::TextButton;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* view = root->AddComponent<UI_ContentsUnit_World_Small>();
  BuildParts(*root, *view, kCardSize);
  // Positions are measured from the card's centre, so top is 230 and left is -150. The edit
  // button, for example, lands at (110, 190), in the upper right corner.
  const float top = kCardSize.y / 2;
  const float left = -kCardSize.x / 2;
  view->objWorldIconRoot =
      Place("ObjWorldIconRoot", root.get(), {left + kIconSize.x / 2, top - kIconSize.y / 2}, kIconSize);
  view->objWorldOriginal = Place("ObjWorldOriginal", view->objWorldIconRoot, {}, kIconSize);
  view->objWorldContractUser = Place("ObjWorldContractUser", view->objWorldIconRoot, {}, kIconSize);
  view->objWorldIconRoot->SetActive(false);
  view->objWaitingJoin = Place("ObjWaitingJoin", root.get(), {0, -top + 30}, {kCardSize.x, 60});
  view->objWaitingJoin->SetActive(false);
  view->btnJoin = Place("BtnJoin", root.get(), {0, -top + 30}, {kCardSize.x, 60})->AddComponent<platform::Button>();
  view->btnJoin->gameObject().SetActive(false);
  view->objCompletedJoin = Place("ObjCompletedJoin", root.get(), {0, -top + 30}, {kCardSize.x, 60});
  view->objCompletedJoin->SetActive(false);
  // Above the tile's own button, so that they take their taps.
  view->btnEdit = Place("BtnEdit", root.get(), {-left - kEditSize.x / 2, top - kEditSize.y / 2}, kEditSize)
                      ->AddComponent<platform::Button>();
  view->btnEdit->gameObject().SetActive(false);
  // Stays active in the template; Awake hides it, and SetData shows it for a blocked world.
  view->objRestrict = Place("ObjRestrict", root.get(), {0, top - kRestrictSize.y / 2}, kRestrictSize);
  view->textRestrict = Label("TxtRestrict", view->objRestrict, {0, 50});
  // The two buttons sit at x -75 and 75. At 140 wide each, they leave a gap of 10 between them and
  // 5 at either side of the panel.
  view->btnRestrictReason = TextButton("BtnRestrictReason", view->objRestrict, {-kRestrictButtonSize.x / 2 - 5, -40},
                                       kRestrictButtonSize, view->textRestrictReasonBtn);
  view->btnInquiry = TextButton("BtnInquiry", view->objRestrict, {kRestrictButtonSize.x / 2 + 5, -40},
                                kRestrictButtonSize, view->textInquiryBtn);
  return root;
}

}  // namespace UI
