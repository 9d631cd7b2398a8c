/*
 * Builds the photo card designs and runs a card once it is on screen. RegisterDesigns hands the
 * registry one builder per row of its table, and Build turns a row into a tree of frame, portrait,
 * optional sheen, texts and watermark. Init then moves the texts out of the card to sit beside it,
 * so it needs the card to be under its final parent already. Build leaves the watermark showing
 * and Init hides it, so a locked design needs ShowWaterMark(true) after Init.
 */
#include "aiimage/ui_contents_photo_card.h"

#include <utility>

#include "aiimage/ui_contents_overlay_text.h"
#include "content/texts/txt_mgr.h"

namespace UI {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// How a design looks: its frame colour, how far the portrait sits inside it, an optional sheen laid over the
// portrait, and the texts it places.
struct Design {
  const char* name;
  Color frame;
  // Margin on all four sides. On the 900 by 1200 card an inset of 40 leaves 820 by 1120 for the
  // portrait.
  float inset;
  Color sheen;  // alpha 0: none
  struct OwnText {
    // A text key, not the text itself. Build looks it up, so the wording is the one in force when
    // the card is made, not when the design is registered.
    const char* key;
    Vector2 position;
    int fontSize;
    Color color;
  };
  std::vector<OwnText> texts;
};

constexpr Color kWatermarkColor{1, 1, 1, 0.55f};
constexpr Color kNoSheen{0, 0, 0, 0};

// Children are created from back to front: frame, portrait, texts, watermark. Changing the order
// changes what covers what. The returned pointer owns the whole tree, and the card's fields are
// plain pointers into it.
std::unique_ptr<GameObject> Build(const Design& d) {
  auto root = std::make_unique<GameObject>(d.name);
  root->transform().sizeDelta = UI_Contents_PhotoCard::kCardSize;
  GameObject* r = root.get();
  GameObject* frame = GameObject::Create("ImgFrame", r);
  frame->transform().Stretch();
  auto* frameImage = frame->AddComponent<platform::Image>();
  frameImage->color = d.frame;
  frameImage->raycastTarget = false;
  GameObject* photo = GameObject::Create("ImgPhoto", r);
  photo->transform().Stretch();
  photo->transform().SetOffsetMin({d.inset, d.inset});
  // The upper offset is measured from the upper right corner, so it must be negative to pull the
  // edge inwards.
  photo->transform().SetOffsetMax({-d.inset, -d.inset});
  auto* raw = photo->AddComponent<platform::RawImage>();
  if (d.sheen.a > 0) {
    // A child of the portrait rather than of the card, so it follows the inset without repeating
    // it.
    GameObject* sheen = GameObject::Create("ImgSheen", photo);
    sheen->transform().Stretch();
    auto* image = sheen->AddComponent<platform::Image>();
    image->color = d.sheen;
    image->raycastTarget = false;
  }
  auto* card = root->AddComponent<UI_Contents_PhotoCard>();
  card->imgPhoto = raw;
  card->imgFrame = frameImage;
  for (const Design::OwnText& t : d.texts) {
    UI_Contents_Overlay_Text* box = UI_Contents_Overlay_Text::BuildUnder(r, "OverayText");
    box->transform().anchoredPosition = t.position;
    box->txtText->text = TxtMgr::Get(t.key);
    box->txtText->fontSize = t.fontSize;
    box->txtText->color = t.color;
    box->txtText->alignment = platform::Text::kAlignCenter;
    card->overayText.push_back(box);
  }
  GameObject* watermark = GameObject::Create("BtnWatermark", r);
  watermark->transform().Stretch();
  watermark->AddComponent<platform::Image>()->color = kWatermarkColor;
  card->btnWatermark = watermark->AddComponent<platform::Button>();
  return root;
}

}  // namespace

void UI_Contents_PhotoCard::Awake() {
  Base::Awake();
  // The button is looked at just this once, so btnWatermark must be set before Awake runs. The
  // action itself is read at each tap and may be set or changed later.
  if (btnWatermark)
    btnWatermark->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick();
    });
}

void UI_Contents_PhotoCard::Init(IGameUI* ui, BoxAction onClickOverayText, BoxAction onClickDelete,
                                 BoxAction onClickModify) {
  Base::InitAfterCreation(ui);
  GameObject* root = gameObject().parent();
  // Read before any box moves. The boxes go in after the card, so its own index stays valid
  // through the loop: a card at index 2 with two texts puts them at 3 and 4, in table order.
  const int cardIndex = gameObject().GetSiblingIndex();
  for (size_t i = 0; i < overayText.size(); ++i) {
    UI_Contents_Overlay_Text* box = overayText[i];
    if (!box) continue;
    if (root) {
      // The box is now a child of the card's parent, no longer of the card, while overayText still
      // points to it. Code that removes a box must also drop its entry there.
      box->gameObject().SetParent(root);
      box->gameObject().SetSiblingIndex(cardIndex + 1 + static_cast<int>(i));
    }
    box->Initialize(ui, &transform(), true);
    box->onClick = onClickOverayText;
    box->onDelete = onClickDelete;
    box->onModify = onClickModify;
  }
  ShowWaterMark(false);
}

void UI_Contents_PhotoCard::ShowWaterMark(bool isShow) {
  // Switches the whole object, so hiding the watermark also takes away its button and the tap that
  // goes with it.
  if (btnWatermark) btnWatermark->gameObject().SetActive(isShow);
}

void UI_Contents_PhotoCard::SetData(std::shared_ptr<platform::Texture> texture) {
  if (imgPhoto) imgPhoto->texture = std::move(texture);
}

void UI_Contents_PhotoCard::RegisterDesigns(platform::TemplateRegistry& templates) {
  const Color white = Color::White();
  const Color ink{0.16f, 0.16f, 0.2f, 1};
  const std::vector<Design> designs = {
      {kBasic, white, 40, kNoSheen, {{"Photocard_Design_Caption", {0, -520}, 40, ink}}},
      {kFrame,
       {0.26f, 0.18f, 0.95f, 1},
       70,
       kNoSheen,
       {{"Photocard_Design_Title", {0, 540}, 36, white}, {"Photocard_Design_Caption", {0, -540}, 36, white}}},
      {kHologram,
       {0.85f, 0.8f, 0.98f, 1},
       50,
       {0.7f, 0.9f, 1, 0.25f},
       {{"Photocard_Design_Title", {0, -500}, 48, white}}},
  };
  // The design is captured by value because the table is a local that is gone when this method
  // returns, while the registry runs the builder later.
  for (const Design& d : designs) templates.Register(d.name, [d] { return Build(d); });
}

}  // namespace UI
