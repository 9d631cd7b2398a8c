/*
 * Turns the stored settings text into fields and a visible picture, and sends a changed choice
 * back. ReadBgSettings fills the fields that the page-building half reads, so it has to run before
 * pages are built. SetSingleBg picks between a catalogue image and a stored path, while SaveBgImpl
 * and SaveThemeImpl send first and change the screen after the backend has accepted. Both share
 * SendBgSettingsImpl, which writes the whole property at once, so a caller must fill in the fields
 * it does not mean to change as well.
 */
#include <memory>
#include <string>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_type.h"
#include "content/tables/world_widget_catalogue.h"
#include "kit/world/world_image_address.h"
#include "net/http_connector.h"
#include "net/messages/page_bg_save_data.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "world/home/home/ui_contents_world_details.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/ui_world_home_button_collection.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_page.h"

// The world home page's background half: the common background or one per page, and the theme, as the world's
// property keeps them; reading them, showing them and saving the editor's choice.

namespace UI {
namespace {

using platform::Routine;
using platform::text::Format;

// Empty text counts as blank too, because the search finds nothing in it; " \t" is blank, " a" is
// not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The catalogue row a built-in background names; the default row when it names none that exists.
WorldWidgetCatalogue::Row BgRow(int tableKey) {
  // A key of 0 or below skips the lookup and goes straight to the default row. The result can
  // still be null when the default row is missing, so callers test it.
  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  WorldWidgetCatalogue::Row row = tableKey > 0 ? catalogue.Find(tableKey) : nullptr;
  return row ? row : catalogue.Find(PageBgSaveData::kDefaultTableKey);
}

}  // namespace

// ---- reading and showing --------------------------------------------------------------------------------------

void UI_Page_World_Home::ReadBgSettings(const std::string& property) {
  // Starting from default settings means a blank or unreadable property replaces the earlier
  // values instead of leaving some of them behind.
  PageBgSaveData settings;
  if (!IsBlank(property)) {
    platform::Result<PageBgSaveData> read = PageBgSaveData::Read(property);
    if (read)
      settings = *read;
    else
      Debug::Log("cannot parse PageBgSaveData! - " + property + " : " + read.error());
  }
  bg_img_url = settings.url;
  bgTableKey = settings.tableKey;
  isMultipleBg = settings.isMultipleBg;
  themeKey = settings.themeKey;
  poolUnit.Bind(iStorage, imgBg, ratioFitter);
  // In per-page mode nothing is shown here; SetPageDataImpl gives the pages their pictures as it
  // builds them.
  if (!isMultipleBg) SetSingleBg(bg_img_url, bgTableKey);
}

// A non-blank url wins over tableKey. Both are stored before anything is loaded, so the settings
// stay as given even when no picture can be shown.
void UI_Page_World_Home::SetSingleBg(const std::string& url, int tableKey) {
  bg_img_url = url;
  bgTableKey = tableKey;
  poolUnit.Bind(iStorage, imgBg, ratioFitter);
  SetActiveCommonBg(true);
  if (IsBlank(url)) {
    WorldWidgetCatalogue::Row row = BgRow(tableKey);
    if (!row) return;
    const std::string image(row->image);
    // The name alone is not enough to skip the load: the image must also still hold a texture.
    if (shownCommonBgName_ == image && CommonBgPicture()) return;
    poolUnit.Return();
    // Cleared before loading, so that after a failed load the next call with the same image tries
    // again.
    shownCommonBgName_.clear();
    std::shared_ptr<platform::Texture> texture = AssetManager::Instance().LoadTexture(image);
    if (!texture) return;
    shownCommonBgName_ = image;
    ShowCommonBg(std::move(texture));
    return;
  }
  // With the name cleared, a rejected path leaves no old name that a later built-in choice could
  // mistake for its own picture.
  shownCommonBgName_.clear();
  // A stored path that is not a plain relative path is kept in the settings but never fetched.
  std::optional<std::string> address = WorldImageAddress::Of(url);
  if (!address) {
    poolUnit.Return();
    return;
  }
  poolUnit.Show(*address, kBgMaxSize);
  shownCommonBgName_ = url;
}

void UI_Page_World_Home::ShowCommonBg(std::shared_ptr<platform::Texture> texture) {
  if (!imgBg) return;
  imgBg->texture = std::move(texture);
  imgBg->color = platform::Color::White();
  if (ratioFitter) ratioFitter->SetAspectRatioFitter();
}

void UI_Page_World_Home::SetActiveCommonBg(bool isActive) {
  if (imgBg) imgBg->gameObject().SetActive(isActive);
}

std::shared_ptr<platform::Texture> UI_Page_World_Home::CommonBgPicture() const {
  return imgBg ? imgBg->texture : nullptr;
}

std::shared_ptr<platform::Texture> UI_Page_World_Home::CurrentBgPicture() const {
  // In per-page mode this is null while no page is in view, for example on the add tile.
  if (isMultipleBg) {
    const UI_Widget_Page* page = CurrentPage();
    return page ? page->TextureBG() : nullptr;
  }
  return CommonBgPicture();
}

void UI_Page_World_Home::OnDestroy() {
  poolUnit.Return();
  Base::OnDestroy();
}

// ---- themes ---------------------------------------------------------------------------------------------------

void UI_Page_World_Home::ApplyTheme(int32_t key) {
  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  // An unknown key leaves before any widget, panel or themeKey is touched.
  if (!catalogue.Find(key)) return;
  for (const WorldWidgetCatalogue::Row& part : catalogue.ThemeParts(key)) {
    switch (static_cast<eWidgetType>(part->type)) {
      case eWidgetType::Icon:
        for (UI_Widget_Page* page : pages) {
          for (AbstractWidget* widget : page->Widgets()) {
            const std::shared_ptr<const WorldWidgetData>& row = widget->TableData();
            // Only an icon takes an icon's row: a text or picture of the same action keeps its own kind.
            if (row && row->type == part->type && row->action_type == part->action_type) widget->SetData(part);
          }
        }
        if (buttonCollection) buttonCollection->ApplyIconThem(*part);
        break;
      case eWidgetType::Bg_WorldDetail:
        if (worldDetails) {
          worldDetails->SetBg(iGameUI ? iGameUI->GetSprite(std::string(part->image)) : nullptr);
          worldDetails->SetThemeColor(part->color_text_1);
        }
        break;
      case eWidgetType::Bg_SeeMore:
        if (buttonCollection) {
          buttonCollection->SetBg(iGameUI ? iGameUI->GetSprite(std::string(part->image)) : nullptr);
          buttonCollection->SetTitleColor(part->color_text_1);
        }
        break;
      case eWidgetType::Bg_Title:
        if (topBar) topBar->ApplyTheme(*part, iGameUI);
        break;
      default:
        Debug::LogError(Format("[{0}] is not managed!", part->type));
        break;
    }
  }
  // Set here rather than by the callers, so later saves carry the theme that was applied.
  themeKey = key;
}

// ---- saving ---------------------------------------------------------------------------------------------------

platform::RoutineOf<bool> UI_Page_World_Home::SendBgSettingsImpl(PageBgSaveData settings) {
  const RequestAnswer<Default_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldManageRequests::ReqWorldPageCommonBgUpdate, WorldKey(), settings.Write());
  // Three outcomes fold into one number: the reply's own err, else the transport error's
  // result_code, else -1 when there is neither. Zero alone means accepted.
  const int err = answer.ok() ? answer.reply->result.err : (answer.error ? answer.error->result_code : -1);
  if (err != 0) {
    if (iGame) iGame->HandleCommonError(err);
    co_return false;
  }
  co_return true;
}

Routine UI_Page_World_Home::SaveBgImpl(UI_Popup_Widget::ResultData result) {
  // Remembered now because isMultipleBg is overwritten at the end, and the steps between need both
  // the old and the new mode.
  const bool wasMultiple = isMultipleBg;
  const bool toMultiple = result.isMultipleBg;
  UI_Widget_Page* page = CurrentPage();
  if (toMultiple && !page) co_return;
  const int32_t pageKey = page ? page->PageKey() : 0;
  // The home can be destroyed during a wait, so this reference is tested after the requests before
  // members are used again.
  const platform::ObjectRef self(&gameObject());
  // The page's own background goes first, so the mode is switched on the backend after the page's
  // picture was accepted.
  if (toMultiple) {
    const RequestAnswer<Default_Ack> answer =
        co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldPageBgUpdate, WorldKey(), pageKey,
                                                 PageBgSaveData::WriteAddress(result.text, result.bgTableId));
    if (!self) co_return;
    const int err = answer.ok() ? answer.reply->result.err : (answer.error ? answer.error->result_code : -1);
    if (err != 0) {
      if (iGame) iGame->HandleCommonError(err);
      co_return;
    }
  }
  // The property is skipped when the mode was per-page and stays so. From common to per-page two
  // requests go out; a change to common, or within it, sends this one.
  if (!toMultiple || !wasMultiple) {
    PageBgSaveData settings;
    settings.url = result.text;
    settings.tableKey = result.bgTableId;
    settings.isMultipleBg = toMultiple;
    settings.themeKey = themeKey;
    const bool accepted = co_await SendBgSettingsImpl(settings);
    if (!self || !accepted) co_return;
  }

  bg_img_url = result.text;
  bgTableKey = result.bgTableId;
  // Looked up again by key, as the page may have been deleted during the requests.
  page = FindPage(pageKey);
  if (toMultiple) {
    // While the common background was shown, the other pages held their url and row without
    // loading them, so they load their pictures now.
    if (!wasMultiple) {
      for (UI_Widget_Page* other : pages) {
        if (other != page) other->SetBg(other->BgImageUrl(), other->BgTableKey());
      }
    }
    SetActiveCommonBg(false);
    for (UI_Widget_Page* each : pages) each->SetActiveBg(true, false);
    if (page) {
      // An uploaded picture is shown as the editor holds it; a built-in one comes from the catalogue.
      if (!IsBlank(result.text) && result.texture) {
        // The texture overload is given no address, so the url and row are recorded separately.
        page->SetBgInfo(result.text, result.bgTableId);
        page->SetBg(result.texture);
      } else {
        page->SetBg(result.text, result.bgTableId);
      }
    }
  } else {
    SetActiveCommonBg(true);
    if (!IsBlank(result.text) && result.texture) {
      poolUnit.Return();
      // Recording the path as the shown name keeps SetSingleBg from taking a built-in image for
      // the one already on screen.
      shownCommonBgName_ = result.text;
      ShowCommonBg(result.texture);
    } else {
      SetSingleBg(result.text, result.bgTableId);
    }
    for (UI_Widget_Page* each : pages) each->SetActiveBg(false, wasMultiple);
  }
  isMultipleBg = toMultiple;
  Hide_UI_Popup_Widget();
}

// The background fields are sent again as they stand, since the property is replaced as a whole. A
// refusal returns before ApplyTheme and leaves the editor open.
Routine UI_Page_World_Home::SaveThemeImpl(UI_Popup_Widget::ResultData result) {
  PageBgSaveData settings;
  settings.url = bg_img_url;
  settings.tableKey = bgTableKey;
  settings.isMultipleBg = isMultipleBg;
  settings.themeKey = result.themeKey;
  const platform::ObjectRef self(&gameObject());
  const bool accepted = co_await SendBgSettingsImpl(settings);
  if (!self || !accepted) co_return;
  ApplyTheme(result.themeKey);
  Hide_UI_Popup_Widget();
}

}  // namespace UI
