/*
 * Builds and runs the introduction page of the AI image maker. BuildTemplate creates the nodes and
 * stores plain pointers to them in the page; InitAfterCreation then fills in the texts, logo and
 * prices and connects the start button. From then on Update passes the frame time to MoveSamples,
 * which shifts the sample strip. The fields may be null for the texts and buttons, but entries of
 * rtfSamples may not.
 */
#include "aiimage/ui_page_ai_image_intro.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr int kSampleCount = 4;
constexpr float kSampleWidth = 360;
constexpr float kSampleHeight = 480;
// MoveSamples measures in sample widths alone and takes no account of this gap.
constexpr float kSampleSpacing = 0;

}  // namespace

// Meant to run once per page: it subscribes to the start button, and a second call would add a
// second subscription, so that one tap would start twice.
void UI_Page_AIimage_Intro::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->SetTitle(TxtMgr::Get("Aiimage_Intro_Title"));
  }
  if (txtStartBtn) txtStartBtn->text = TxtMgr::Get("Btn_Agree_Start");
  if (txtArdeo) txtArdeo->text = TxtMgr::Get("ByArdeoAI");
  if (txtSubTitle) txtSubTitle->text = TxtMgr::Get("AI_Intro_SubTitle");
  if (txtIntro_1) txtIntro_1->text = TxtMgr::Get("AI_Intro_1");
  if (txtIntro_2) txtIntro_2->text = TxtMgr::Get("AI_Intro_2");
  if (txtIntro_3) txtIntro_3->text = TxtMgr::Get("AI_Intro_3");
  // If the sprite cannot be loaded, the image keeps what it had.
  if (imgLogo)
    if (auto logo = AssetManager::Instance().LoadSprite("image_ai_title")) imgLogo->sprite = logo;
  // The prices come from the application interface, which not every IGameUI need offer. When the
  // cast fails, or there is no config yet, both costs are shown as 0 and the page still opens.
  auto* app = dynamic_cast<IGameApplication*>(ui);
  const ContentsConfig* contents = app ? app->GetContentsConfig() : nullptr;
  const int cost = contents ? contents->config.ai_image_cost : 0;
  const int freeCost = contents ? contents->config.ai_image_cost_free : 0;
  if (txtPrice) txtPrice->text = TxtMgr::Get("Aiimage_Price_Desc_2", cost, freeCost);
  if (btnStart)
    btnStart->onClick().Subscribe(lifetime(), [this] {
      // Read at the time of the tap, so the action may be set after this method has run.
      if (onClickStart) onClickStart();
    });
}

void UI_Page_AIimage_Intro::Update() {
  MoveSamples(static_cast<float>(platform::Runtime::Instance().time().deltaTime));
}

// Takes the time as an argument instead of reading the clock, so the strip can also be moved by a
// chosen amount.
void UI_Page_AIimage_Intro::MoveSamples(float deltaTime) {
  if (rtfSamples.empty()) return;
  // Scaled by time so that the pace does not depend on the frame rate: at the default speed of 45,
  // a frame of 0.02 seconds moves each sample 0.9 to the left.
  for (platform::RectTransform* rt : rtfSamples) rt->anchoredPosition.x -= speed * deltaTime;
  // sampleIndex and rtfSamples are public and can be changed apart from each other, so the index
  // is checked before it is used. A bad one starts again at the first sample.
  if (sampleIndex < 0 || sampleIndex >= static_cast<int>(rtfSamples.size())) sampleIndex = 0;
  // Just this one sample is tested for having left, so rtfSamples must be in order from left to
  // right, as BuildTemplate fills it.
  platform::RectTransform* leaving = rtfSamples[sampleIndex];
  const float width = leaving->sizeDelta.x;
  if (leaving->anchoredPosition.x < -width) {
    leaving->anchoredPosition.x = width * 2;
    sampleIndex = (sampleIndex + 1) % static_cast<int>(rtfSamples.size());
  }
}

std::unique_ptr<GameObject> UI_Page_AIimage_Intro::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_AIimage_Intro>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  page->imgLogo = Place("ImgLogo", root.get(), {0, 700}, {400, 120})->AddComponent<platform::Image>();
  page->txtArdeo = Label("TxtArdeo", root.get(), {0, 620});
  page->txtSubTitle = Label("TxtSubTitle", root.get(), {0, 540});
  GameObject* strip = Place("Samples", root.get(), {0, 200}, {kSampleWidth * 3, kSampleHeight});
  for (int i = 0; i < kSampleCount; ++i) {
    GameObject* sample =
        Place(("Sample_" + std::to_string(i)).c_str(), strip,
              {(kSampleWidth + kSampleSpacing) * static_cast<float>(i), 0}, {kSampleWidth, kSampleHeight});
    sample->AddComponent<platform::Image>()->raycastTarget = false;
    // The strip's node owns the transform. The page just points to it, so a sample that is
    // destroyed must also be taken out of rtfSamples.
    page->rtfSamples.push_back(&sample->transform());
  }
  page->txtIntro_1 = Label("TxtIntro_1", root.get(), {0, -120});
  page->txtIntro_2 = Label("TxtIntro_2", root.get(), {0, -200});
  page->txtIntro_3 = Label("TxtIntro_3", root.get(), {0, -280});
  page->txtPrice = Label("TxtPrice", root.get(), {0, -420});
  page->btnStart = parts::TextButton("BtnStart", root.get(), {0, -560}, {900, 140}, page->txtStartBtn);
  return root;
}

}  // namespace UI
