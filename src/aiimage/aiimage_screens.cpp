/*
 * Connects the AI image maker to the app by putting its states, its page views and its entry route
 * into the registries carried by the ScreenRegistration passed in.
 */
#include "aiimage/aiimage_screens.h"

#include "aiimage/ai_image_entry.h"
#include "aiimage/state_ai_image_intro.h"
#include "aiimage/state_ai_image_loading.h"
#include "aiimage/state_ai_image_making.h"
#include "aiimage/state_ai_image_photo_card.h"
#include "aiimage/state_ai_image_result.h"
#include "aiimage/state_ai_image_style.h"
#include "aiimage/ui_page_ai_image_intro.h"
#include "aiimage/ui_page_ai_image_loading.h"
#include "aiimage/ui_page_ai_image_making.h"
#include "aiimage/ui_page_ai_image_making_free_prompt.h"
#include "aiimage/ui_page_ai_image_photocard.h"
#include "aiimage/ui_page_ai_image_result.h"
#include "aiimage/ui_page_ai_image_style.h"
#include "services/world/screen_registration.h"

void RegisterAiimageScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateAIimageIntro>("StateAIimageIntro");
  AddBuiltView<UI::UI_Page_AIimage_Intro>(r.pages);
  // Of the six states registered here, the intro is the one this function ties to a screen target
  // itself.
  r.routes.AddTarget(eScreenTarget::AIimageIntro, StateTypeOf<StateAIimageIntro>());
  AIimage::RegisterEntry(r.routes);
  r.states.Register<StateAIimageStyle>("StateAIimageStyle");
  r.states.Register<StateAIimageMaking>("StateAIimageMaking");
  r.states.Register<StateAIimageLoading>("StateAIimageLoading");
  r.states.Register<StateAIimageResult>("StateAIimageResult");
  r.states.Register<StateAIimagePhotoCard>("StateAIimagePhotoCard");
  AddBuiltView<UI::UI_Page_AIimage_Style>(r.pages);
  AddBuiltView<UI::UI_Page_AIimage_Making>(r.pages);
  // Free prompt making has a page of its own but no state beside it, which is why seven pages
  // stand against six states.
  AddBuiltView<UI::UI_Page_AIimage_Making_FreePrompt>(r.pages);
  AddBuiltView<UI::UI_Page_AIimage_Loading>(r.pages);
  AddBuiltView<UI::UI_Page_AIimage_Result>(r.pages);
  // The photo card page goes in through AddLeastPage, unlike the other six, which use
  // AddBuiltView.
  AddLeastPage<UI::UI_Page_AIimage_Photocard>(r.pages);
}
