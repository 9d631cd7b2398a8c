/*
 * Fills a detail block from one support record and makes the other party's name tappable. SetData
 * chooses by direction which name button is live, and both buttons lead to the same OnClickFrom
 * callback. SetReadSatus can change the answered state afterwards without touching the rest. The
 * picture is rented in SetData and given back in OnDestroy. BuildParts is separate from
 * BuildUnder, so a derived block can put the same parts on a root that carries its own component.
 */
#include "economy/support/ui_contents_unit_support_detail.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/text/format.h"

namespace UI {

namespace {
constexpr int kAnswered = 1;
constexpr int kNotAnswered = 0;
}  // namespace

void UI_ContentsUnit_Support_Detail::Awake() {
  Base::Awake();
  for (platform::Button* button : {btnTo, btnFrom})
    if (button)
      button->onClick().Subscribe(lifetime(), [this] {
        // Tested at tap time, so the callback may be set or replaced after Awake.
        if (OnClickFrom) OnClickFrom();
      });
}

void UI_ContentsUnit_Support_Detail::SetData(const HeartListStructure& data, bool isSent, const std::string& myNickName,
                                             IWorldStorage* iWorldStorage) {
  image_.Show(iWorldStorage, imgItem, data.img_url, Ref());
  // The other party's name is the tappable one.
  if (txtTo) txtTo->text = isSent ? "To. <U>" + data.nick_nm : "To. " + myNickName;
  if (btnTo) btnTo->interactable = isSent;
  if (txtFrom) txtFrom->text = isSent ? "From. " + myNickName : "From. <U>" + data.nick_nm;
  if (btnFrom) btnFrom->interactable = !isSent;
  // Two separate comparisons: an accetp_type other than 0 or 1 hides both marks.
  if (objAnswered) objAnswered->SetActive(data.accetp_type == kAnswered);
  if (objNotAnswered) objNotAnswered->SetActive(data.accetp_type == kNotAnswered);
  if (txtMessage) txtMessage->text = data.message;
  if (txtPrice) txtPrice->text = platform::text::Format("{0:N0}", data.coin);
  // Comes last so that the layout is computed from the texts set above.
  if (alignment) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*alignment);
}

void UI_ContentsUnit_Support_Detail::SetReadSatus(bool isRead, std::shared_ptr<platform::Sprite> emoji) {
  if (objAnswered) objAnswered->SetActive(isRead);
  if (objNotAnswered) objNotAnswered->SetActive(!isRead);
  // The emoji is used only for a read support; otherwise the argument is ignored, as imgEmoticon
  // sits on the hidden objAnswered.
  if (isRead && imgEmoticon) imgEmoticon->sprite = std::move(emoji);
}

void UI_ContentsUnit_Support_Detail::OnDestroy() {
  image_.Return();
  Base::OnDestroy();
}

void UI_ContentsUnit_Support_Detail::BuildParts(UI_ContentsUnit_Support_Detail* view, platform::GameObject* root) {
  // The root's own transform, so the forced rebuild in SetData covers the whole block.
  view->alignment = &root->transform();
  view->imgItem = parts::Place("ImgItem", root, {0, 300}, {300, 300})->AddComponent<platform::RawImage>();
  platform::GameObject* to = parts::Place("BtnTo", root, {0, 100}, {800, 70});
  view->btnTo = to->AddComponent<platform::Button>();
  view->txtTo = parts::Label("TxtTo", to);
  platform::GameObject* from = parts::Place("BtnFrom", root, {0, -300}, {800, 70});
  view->btnFrom = from->AddComponent<platform::Button>();
  view->txtFrom = parts::Label("TxtFrom", from);
  view->txtPrice = parts::Label("TxtPrice", root, {0, 40});
  view->txtMessage = parts::Label("TxtMessage", root, {0, -120});
  view->objAnswered = parts::Place("ObjAnswered", root, {380, 300}, {120, 120});
  view->imgEmoticon = view->objAnswered->AddComponent<platform::Image>();
  // Same place and size as objAnswered, which is why the setters treat the two as alternatives.
  view->objNotAnswered = parts::Place("ObjNotAnswered", root, {380, 300}, {120, 120});
  view->objNotAnswered->AddComponent<platform::Image>();
}

platform::GameObject* UI_ContentsUnit_Support_Detail::BuildUnder(platform::GameObject* parent, const char* name) {
  platform::GameObject* root = parts::Place(name, parent, {0, 0}, {1000, 900});
  BuildParts(root->AddComponent<UI_ContentsUnit_Support_Detail>(), root);
  return root;
}

}  // namespace UI
