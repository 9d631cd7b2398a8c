/*
 * Runs the widget editor's popup: a list of catalogue rows, a preview and the tools for the opened
 * category. SetData opens it, first closing what was open, then builds the list from reused row
 * objects and, for an existing widget, loads that widget into a preview. A tap on a cell goes
 * through the purchase check, whose completion marks the cell and changes the preview or picture.
 * The text tools read and write the style of currentWidget. EndOpening undoes an opening by
 * parking the rows and hiding the previews, so both can be used again.
 */
#include "world/home/widgets/ui_popup_widget.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_input_field_bottom.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/assets/asset_manager.h"
#include "content/tables/e_widget_type.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/screen_routes.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/i_widget_pair_list_unit.h"
#include "world/home/i_world_home.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/ui_contents_unit_widget_item.h"
#include "world/home/ui_contents_unit_widget_item_big_pair.h"
#include "world/home/ui_contents_unit_widget_item_small_pairs.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_dday.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_text.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/widgets/widget_text_style.h"

namespace UI {

namespace {

using platform::text::Format;
using MenuBar = UI_Contents_MainMenuBar_World;

// The two arrays below are parallel: tab i shows label i and lists the rows of type i, so tab 2 is
// Visitor_Today_2 with Visit_Today. Reorder them together.
constexpr int kDateTabCount = 4;
constexpr const char* kDateTabLabels[kDateTabCount] = {"Dday", "Attendance", "Visitor_Today_2", "Visitor_Total_2"};
constexpr eWidgetType kDateTabTypes[kDateTabCount] = {eWidgetType::D_Day, eWidgetType::Daily, eWidgetType::Visit_Today,
                                                      eWidgetType::Visit_Total};
constexpr float kListRowGap = 20;

// Takes an object, while the template below takes a component and switches its object. Both skip
// null, so a view may lack parts. For a GameObject pointer this one is chosen, as a plain function
// wins over a template on an equal match.
void SetActive(platform::GameObject* part, bool isActive) {
  if (part) part->SetActive(isActive);
}
template <class C>
void SetActive(C* part, bool isActive) {
  if (part) part->gameObject().SetActive(isActive);
}

const char* AlignName(UI_Popup_Widget::eAlign align) {
  switch (align) {
    case UI_Popup_Widget::eAlign::Left:
      return "left";
    case UI_Popup_Widget::eAlign::Right:
      return "right";
    // Center shares the final return, so a value outside the enum gets a usable name too.
    case UI_Popup_Widget::eAlign::Center:
      break;
  }
  return "center";
}

}  // namespace

// ---- creation --------------------------------------------------------------------------------------------------

void UI_Popup_Widget::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(MenuBar::eType::Type_Popup_Widget);
    topBar->SetTextBtn_L(TxtMgr::Get("Popup_cancel"));
    topBar->SetTextBtn_R(TxtMgr::Get("Popup_confirm"));
    topBar->SetEditMode(true);
    topBar->onClickBtn.Subscribe(lifetime(), [this](MenuBar::eType button) {
      if (button == MenuBar::eType::Btn_Text_L) OnClickCancel();
      if (button == MenuBar::eType::Btn_Text_R) OnClickConfirm();
      if (button == MenuBar::eType::Btn_Coin) OnClickCoin();
    });
  }
  if (tabBarDate) {
    std::vector<std::string> labels;
    for (const char* key : kDateTabLabels) labels.push_back(TxtMgr::Get(key));
    tabBarDate->SetText(labels);
    tabBarDate->onClickTab = [this](int index, int, std::function<void()> onFinish) {
      // The rows are rebuilt before onFinish, so whatever the bar does next finds the new list in
      // place.
      OnClickDateTab(index);
      if (onFinish) onFinish();
    };
  }
  if (inputFieldBottom) {
    inputFieldBottom->SetLineLimit(kTextLineLimit);
    inputFieldBottom->SetCharacterLimit(kTextCharacterLimit);
    inputFieldBottom->SetVerticalResizeMode();
    if (ZRInputField* field = inputFieldBottom->InputField()) {
      field->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnInputChanged(text); });
      // Ending the edit gives the place back to the list sheet; ShowKeyboard makes the opposite
      // swap.
      field->OnEndEdit().Subscribe(lifetime(), [this](const std::string&, platform::EndEditReason) {
        SetActive(inputFieldBottom, false);
        SetActive(objListSheet, true);
      });
    }
  }
  SetActive(holderSmallUnits, false);
  for (size_t i = 0; i < unitColors.size(); ++i) {
    if (unitColors[i].btnColor) {
      // The index is captured by value, because the loop variable is gone when a click comes.
      unitColors[i].btnColor->onClick().Subscribe(lifetime(), [this, i] { OnClickColor(static_cast<int>(i)); });
    }
  }
  // Ties a button to a member function and passes over a button the view lacks.
  auto bind = [this](platform::Button* button, void (UI_Popup_Widget::*handler)()) {
    if (button) button->onClick().Subscribe(lifetime(), [this, handler] { (this->*handler)(); });
  };
  bind(btnDesign, &UI_Popup_Widget::OnClickDesign);
  bind(btnColor, &UI_Popup_Widget::OnClickColorTool);
  bind(btnEdit, &UI_Popup_Widget::OnClickEdit);
  bind(btnAlign, &UI_Popup_Widget::OnClickAlign);
  bind(btnBold, &UI_Popup_Widget::OnClickBold);
  bind(btnGallery, &UI_Popup_Widget::OnClickGallery);
  bind(btnAiImage, &UI_Popup_Widget::OnClickAiImage);
  bind(btnBgOption, &UI_Popup_Widget::OnClickBgOption);
  if (txtGallery) txtGallery->text = TxtMgr::Get("ImageSelect_Album");
  if (txtAiImage) txtAiImage->text = TxtMgr::Get("Btn_Aiimage");
  if (txtBgOptionTitle) txtBgOptionTitle->text = TxtMgr::Get("Btn_Apply_All");
}

void UI_Popup_Widget::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // The vote tools' wheels and the D-day sheet need the view framework.
  InitVoteTools();
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (iUser) {
    iUser->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) { ShowCoin(coin); });
    // Shows the balance once by hand, so the bar need not wait for the next change.
    ShowCoin(iUser->Coin());
  }
  if (imgColorSelected && ui) imgColorSelected->sprite = ui->GetSprite("img_color_selected");
  if (imgBgPreview) imgBgPreview->transform().Stretch();
  if (bgPreviewFitter) bgPreviewFitter->Initialize(1);
}

void UI_Popup_Widget::OnDestroy() {
  // The previews and parked rows live under this view and go with it; nothing may be reached through them after.
  widgetList.clear();
  unitList.clear();
  currentWidget = nullptr;
  currentUnit = nullptr;
  Base::OnDestroy();
}

void UI_Popup_Widget::Update() {}

void UI_Popup_Widget::SetWorldHome(IWorldHome* home) { iHome = home; }

void UI_Popup_Widget::ShowCoin(int coin) {
  if (topBar) topBar->SetTxtCoin(Format("{0:N0}", coin));
}

void UI_Popup_Widget::OnClickCoin() {
  auto param = std::make_shared<ShopCoinsStateParam>();
  param->tweenDir = ETweenDirection::Right_Left;
  if (iGame) PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
}

void UI_Popup_Widget::OnClickCancel() {
  // The page shows its own top bar again when it hides the editor.
  if (auto* page = dynamic_cast<UI_Page_World_Home*>(iHome)) {
    // The cast gives null both for no home and for another kind of home; the popup then hides
    // itself below.
    page->Hide_UI_Popup_Widget();
    return;
  }
  Hide();
}

// ---- opening ---------------------------------------------------------------------------------------------------

void UI_Popup_Widget::SetData(eWidgetCategory c, std::shared_ptr<platform::Texture> bg, int page,
                              const std::string& bg_url, int bg_table_key, bool isMultiple, int theme_key,
                              AbstractWidget* widget) {
  // Must come before category is overwritten: EndOpening picks the holder for the old rows by the
  // old category. With the new one, small rows from Text could land in the holder for big pairs.
  EndOpening();
  isOpen = true;
  category = c;
  pageIndex = page;
  bgTableId = bg_table_key;
  isMultipleBg = isMultiple;
  originalBgTextureName = bg ? bg->name : std::string();
  themeKey = theme_key == 0 ? WorldWidgetCatalogue::kDefaultThemeKey : theme_key;
  // Id 0 with an address means a picture from outside the catalogue and stays 0. Id 0 without an
  // address names nothing, so the default background's id is taken.
  if (bg_table_key == 0 && bg_url.empty()) bgTableId = WorldWidgetCatalogue::kDefaultBgId;

  const bool isText = c == eWidgetCategory::Text;
  const bool isVote = c == eWidgetCategory::Vote;
  SetActive(imgBgPreview, c == eWidgetCategory::Bg);
  SetActive(objTextTools, isText || isVote);
  // Colour, alignment and bold appear for Text alone and the edit button for Vote alone, so these
  // buttons cannot open the swatches and the vote tools in the same opening.
  SetActive(btnColor, isText);
  SetActive(btnAlign, isText);
  SetActive(btnBold, isText);
  SetActive(btnEdit, isVote);
  SetActive(objBgButtons, c == eWidgetCategory::Bg);
  SetActive(txtGuide, isVote || c == eWidgetCategory::Theme);
  SetActive(objBgOption, c == eWidgetCategory::Bg);
  SetActive(objDimmed, c != eWidgetCategory::Bg);
  SetActive(tabBarDate, c == eWidgetCategory::Date);
  SetActive(imgThemePreview, c == eWidgetCategory::Theme);
  // Keeps the bar in step with DateRowsOf(0) below, as it may still stand on the tab of the last
  // opening.
  if (tabBarDate) tabBarDate->SetIndex(0, false);

  switch (c) {
    case eWidgetCategory::Bg:
      BuildList(RowsOf(c), true);
      ShowBg(bg);
      // pageIndex counts from 0 and the text from 1: index 2 reads as 3.
      if (txtBgOptionDesc) txtBgOptionDesc->text = TxtMgr::Get("Bg_Guide", pageIndex + 1);
      // The option stands for applying one background to all pages, so it is the inverse of
      // isMultipleBg.
      SetBgOption(!isMultipleBg);
      if (bg) {
        for (IWidgetPairListUnit* row : unitList) {
          for (UI_ContentsUnit_WidgetItem* cell : row->Units()) {
            // Backgrounds are matched by picture name; LoadBgImpl gives a texture its row's image
            // name, so the two can be compared.
            if (cell->WidgetData() && cell->WidgetData()->image == bg->name) cell->SetSelected(true);
          }
        }
      }
      break;
    case eWidgetCategory::Text:
    case eWidgetCategory::Image:
    case eWidgetCategory::Vote:
    case eWidgetCategory::Date:
      BuildList(c == eWidgetCategory::Date ? DateRowsOf(0) : RowsOf(c), false);
      // The input is shared between categories, so the limit is set anew each time: one line for
      // Vote, kTextLineLimit otherwise.
      if (inputFieldBottom) inputFieldBottom->SetLineLimit(isVote ? 1 : kTextLineLimit);
      if (isVote) PrepareVoteTools();
      break;
    case eWidgetCategory::Theme:
      BuildList(RowsOf(c), true);
      if (txtGuide) txtGuide->text = TxtMgr::Get("Theme_Guide");
      for (IWidgetPairListUnit* row : unitList) {
        if (UI_ContentsUnit_WidgetItem* cell = row->FindUnitByWidgetKey(themeKey)) {
          // Chooses the current theme by the same path as a tap, purchase check included.
          // EndOpening has cleared currentUnit, so this is not dropped as a repeated tap.
          OnClickWidgetUnit(cell);
          break;
        }
      }
      break;
    default:
      Debug::Log(Format("[{0}] is not managed!", static_cast<int>(c)));
      break;
  }

  originalWidget = nullptr;
  originalWidgetObject = platform::ObjectRef();
  if (widget && widget->TableData()) {
    originalWidget = widget;
    // OriginalWidget() asks this reference before it returns the raw pointer, so a widget
    // destroyed while the popup is open reads as null.
    originalWidgetObject = platform::ObjectRef(&widget->gameObject());
    if (AbstractWidget* preview = GetPreviewWidget(widget->TableData()->view_template)) {
      // Filled here and not through SetupPreviewWidget, which would put the row's colour, centre
      // alignment and normal weight over the widget's own style.
      preview->SetDataForModify(*widget);
      // The record carries what the kinds keep of their own: text, colour, alignment, style, picture address.
      preview->SetData(widget->ToWidgetSaveData());
      // The record names the picture by its address only; the picture already shown comes along as it is.
      if (c == eWidgetCategory::Image) preview->SetInfos(*widget);
      currentWidget = preview;
      if (c == eWidgetCategory::Text) {
        const WidgetTextStyle style = WidgetTextStyle::Of(*preview);
        MarkColor(style.color);
        if (inputFieldBottom && inputFieldBottom->InputField()) inputFieldBottom->InputField()->SetText(style.text);
        const auto at = std::find(ALIGN_OPTIONS.begin(), ALIGN_OPTIONS.end(), style.align);
        // Makes the next tap on the align button go on from the widget's own alignment.
        if (at != ALIGN_OPTIONS.end()) alignIndex = static_cast<int>(at - ALIGN_OPTIONS.begin());
        SetAlignIcon();
      }
    }
    for (IWidgetPairListUnit* row : unitList) row->SetSelectedByWidgetKey(true, widget->TableData()->id);
  }

  if (isVote || isText) OnClickDesign();
  SetActive(inputFieldBottom, false);
  ScrollToTop();
}

void UI_Popup_Widget::SetToDefault() {
  for (AbstractWidget* preview : widgetList) preview->SetToDefault();
  alignIndex = 0;
  SetAlignIcon();
  if (inputFieldBottom && inputFieldBottom->InputField()) inputFieldBottom->InputField()->SetText(std::string());
}

void UI_Popup_Widget::ScrollToTop() {
  if (scrollList) scrollList->SetVerticalNormalizedPosition(1);
}

void UI_Popup_Widget::Hide() {
  // Ends the opening first. If hiding then leads to OnDisable, the cleared isOpen makes its
  // EndOpening do nothing.
  EndOpening();
  Base::Hide();
}

void UI_Popup_Widget::OnDisable() {
  // A view on its way out keeps its tree as it is; only a hidden one parks its rows for the next opening.
  if (gameObject().destroyPending()) {
    isOpen = false;
    return;
  }
  EndOpening();
}

void UI_Popup_Widget::EndOpening() {
  if (!isOpen) return;
  isOpen = false;
  // With this null, the next opening starts without a previous widget, so SetupPreviewWidget
  // carries no typed text or cached state over from this one.
  currentWidget = nullptr;
  currentUnit = nullptr;
  switch (category) {
    case eWidgetCategory::Text:
    case eWidgetCategory::Image:
    case eWidgetCategory::Vote:
    case eWidgetCategory::Date:
      // The flag has to agree with the one BuildList got for the category. Otherwise the rows
      // would go to the other holder, where TakeRow does not look for their kind, and new ones
      // would be made.
      ParkRows(false);
      break;
    case eWidgetCategory::Bg:
    case eWidgetCategory::Theme:
      ParkRows(true);
      if (category == eWidgetCategory::Theme && imgThemePreview) imgThemePreview->sprite.reset();
      break;
    default:
      Debug::Log(Format("[{0}] is not managed!", static_cast<int>(category)));
      break;
  }
  // ParkRows walks unitList without emptying it, so the list is cleared after it.
  unitList.clear();
  for (AbstractWidget* preview : widgetList) preview->gameObject().SetActive(false);
  ResetVoteToggles();
  ShowList(true);
  SetActive(objVoteTools, false);
}

// ---- lists -----------------------------------------------------------------------------------------------------

std::vector<UI_Popup_Widget::Row> UI_Popup_Widget::RowsOf(eWidgetCategory c) {
  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  if (c == eWidgetCategory::Theme) return catalogue.Themes();
  return catalogue.ByCategory(c);
}

std::vector<UI_Popup_Widget::Row> UI_Popup_Widget::DateRowsOf(int tabIndex) {
  // A flag and not a test for an empty list, so a catalogue without date rows is still read just
  // once.
  if (!cachedDateRowsMade) {
    cachedWidgetDatas = WorldWidgetCatalogue::Loaded().ByCategory(eWidgetCategory::Date);
    cachedDateRowsMade = true;
  }
  if (tabIndex < 0 || tabIndex >= kDateTabCount) {
    Debug::Log(Format("[{0}] is not managed!", tabIndex));
    return {};
  }
  std::vector<Row> rows;
  for (const Row& row : cachedWidgetDatas) {
    if (row->type == static_cast<int32_t>(kDateTabTypes[tabIndex])) rows.push_back(row);
  }
  // The catalogue's editor order again: rows unlocked first, then by pay type, ties as listed.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    // Rows with isPaid_Mod set come first whatever their pay type. Given (false, 1), (true, 2),
    // (false, 0) as flag and pay type, the order becomes (true, 2), (false, 0), (false, 1).
    if (a->isPaid_Mod != b->isPaid_Mod) return a->isPaid_Mod;
    return a->pay_type < b->pay_type;
  });
  return rows;
}

void UI_Popup_Widget::OnClickDateTab(int index) {
  for (IWidgetPairListUnit* row : unitList) row->SetSelected(false, nullptr);
  // Parked before the rebuild, because BuildList takes its rows from the holder; rows still in the
  // list would not be found and new ones would be made. currentWidget is left alone, so the
  // preview stays and hands its cached state to the next choice.
  ParkRows(false);
  unitList.clear();
  currentUnit = nullptr;
  BuildList(DateRowsOf(index), false);
}

IWidgetPairListUnit* UI_Popup_Widget::TakeRow(bool bigPairs) {
  platform::GameObject* holder = bigPairs ? holderBigUnits : holderSmallUnits;
  if (holder) {
    // Takes the first parked row of the right kind. Moving it under the list takes it out of the
    // holder, so it is not handed out twice.
    for (size_t i = 0; i < holder->childCount(); ++i) {
      platform::GameObject* child = holder->child(i);
      auto* row = bigPairs
                      ? static_cast<IWidgetPairListUnit*>(child->GetComponent<UI_ContentsUnit_WidgetItem_Big_Pair>())
                      : child->GetComponent<UI_ContentsUnit_WidgetItem_Small_Pairs>();
      if (row) {
        row->SetParent(listContent);
        return row;
      }
    }
  }
  const std::string name(bigPairs ? kBigPairTemplate : kSmallPairsTemplate);
  platform::GameObject* go = listContent ? AssetManager::Instance().LoadAsset(name, listContent) : nullptr;
  if (!go) {
    Debug::LogError(Format("cannot make the list row [{0}]!", name));
    return nullptr;
  }
  go->transform().localScale = {1, 1, 1};
  // Counts newly made rows; a reused one has already returned above.
  ++madeRowCount;
  IWidgetPairListUnit* row = nullptr;
  if (auto* big = go->GetComponent<UI_ContentsUnit_WidgetItem_Big_Pair>()) {
    big->Initialize(iGameUI);
    row = big;
  } else if (auto* small = go->GetComponent<UI_ContentsUnit_WidgetItem_Small_Pairs>()) {
    small->Initialize(iGameUI);
    row = small;
  }
  if (!row) return nullptr;
  for (UI_ContentsUnit_WidgetItem* cell : row->Units()) {
    // Hooked once, when the row is made. Reused rows return earlier without this step, so clearing
    // a cell must leave its onClick in place.
    cell->onClick = platform::BindToOwner<UI_ContentsUnit_WidgetItem*>(
        Ref(), [this](UI_ContentsUnit_WidgetItem* unit) { OnClickWidgetUnit(unit); });
  }
  return row;
}

void UI_Popup_Widget::BuildList(const std::vector<Row>& rows, bool bigPairs) {
  // Has to equal the number of cells in such a row, as the loop steps by it: with more cells an
  // entry would show twice, with fewer one would be skipped. Seven entries at 3 per row give rows
  // starting at 0, 3 and 6.
  const size_t perRow = bigPairs ? 2 : 3;
  float y = 0;
  for (size_t first = 0; first < rows.size(); first += perRow) {
    IWidgetPairListUnit* row = TakeRow(bigPairs);
    if (!row) return;
    platform::GameObject* rowObject = row->RowObject();
    rowObject->SetActive(true);
    // y runs downwards and the row is placed by its middle. With rows 100 high and the gap of 20,
    // the first sits at -50 and y becomes 120, so the second sits at -170.
    rowObject->transform().anchoredPosition = {0, -y - rowObject->transform().sizeDelta.y * 0.5f};
    y += rowObject->transform().sizeDelta.y + kListRowGap;
    size_t i = first;
    for (UI_ContentsUnit_WidgetItem* cell : row->Units()) {
      if (i < rows.size()) {
        cell->SetData(rows[i]);
      } else {
        // A reused cell may have shown something before, so cells past the end are emptied and
        // hidden. With seven entries in threes these are the last two.
        cell->Clear();
        cell->gameObject().SetActive(false);
      }
      ++i;
    }
    unitList.push_back(row);
  }
  // The height includes a gap below the last row: two rows of 100 make 240.
  if (listContent) listContent->transform().sizeDelta.y = y;
}

void UI_Popup_Widget::ParkRows(bool bigPairs) {
  platform::GameObject* holder = bigPairs ? holderBigUnits : holderSmallUnits;
  for (IWidgetPairListUnit* row : unitList) {
    // The row objects live on under the holder and are not destroyed. A purchase answer that comes
    // late keeps a raw pointer to its cell and relies on this.
    row->Clear();
    row->SetParent(holder);
  }
}

void UI_Popup_Widget::MarkSelected(UI_ContentsUnit_WidgetItem* unit) {
  for (IWidgetPairListUnit* row : unitList) row->SetSelected(true, unit);
}

void UI_Popup_Widget::ShowList(bool showList) {
  SetActive(scrollList, showList);
  // Showing the list puts both tool panels away; hiding it opens neither, so the caller brings up
  // the panel it wants.
  if (showList) {
    SetActive(objColorSwatches, false);
    SetActive(objVoteTools, false);
  }
}

// Hidden cells at the end of the last row are included: seven entries in rows of three give nine
// units.
std::vector<UI_ContentsUnit_WidgetItem*> UI_Popup_Widget::ListedUnits() const {
  std::vector<UI_ContentsUnit_WidgetItem*> cells;
  for (IWidgetPairListUnit* row : unitList) {
    for (UI_ContentsUnit_WidgetItem* cell : row->Units()) cells.push_back(cell);
  }
  return cells;
}

AbstractWidget* UI_Popup_Widget::CurrentWidget() const { return currentWidget; }
AbstractWidget* UI_Popup_Widget::OriginalWidget() const { return originalWidgetObject ? originalWidget : nullptr; }
UI_ContentsUnit_WidgetItem* UI_Popup_Widget::CurrentUnit() const { return currentUnit; }

// ---- choosing a row --------------------------------------------------------------------------------------------

void UI_Popup_Widget::OnClickWidgetUnit(UI_ContentsUnit_WidgetItem* unit) {
  if (!unit || !unit->WidgetData()) {
    Debug::Log("OnClickWidget - Data is null!!");
    return;
  }
  // A second tap on the chosen cell is ignored, so edits made to the preview since then are not
  // reset by SetupPreviewWidget.
  if (unit == currentUnit) return;
  const int32_t rowCategory = unit->WidgetData()->category;
  // Checked before the cast below, as the category is a plain number from the row's data. The
  // range relies on Bg being the lowest handled value and Theme the highest.
  if (rowCategory < static_cast<int32_t>(eWidgetCategory::Bg) ||
      rowCategory > static_cast<int32_t>(eWidgetCategory::Theme)) {
    Debug::Log(Format("[{0}] is not managed!!", rowCategory));
    return;
  }
  // The choice is applied in the completion, so neither the mark nor the preview changes until
  // ShouldBuyWidget calls it.
  ShouldBuyWidget(unit, CompletionFor(unit, static_cast<eWidgetCategory>(rowCategory)));
}

UI_Popup_Widget::Completion UI_Popup_Widget::CompletionFor(UI_ContentsUnit_WidgetItem* unit, eWidgetCategory c) {
  // The cell may be parked or reused by the time an unlock answers; the completion checks it still shows its row.
  Row row = unit->WidgetData();
  return [this, unit, row, c](bool isBoughtNow) {
    if (unit->WidgetData() != row) return;
    // This row's picture is already showing, so there is nothing to load. The names agree because
    // LoadBgImpl names the texture after row->image.
    if (c == eWidgetCategory::Bg && imgBgPreview && imgBgPreview->texture &&
        imgBgPreview->texture->name == row->image) {
      return;
    }
    ChooseUnit(unit, isBoughtNow);
    switch (c) {
      case eWidgetCategory::Bg:
        StartRoutine(LoadBgImpl(row));
        break;
      case eWidgetCategory::Text: {
        SetupPreviewWidget(row);
        const std::optional<WidgetTextStyle> style = currentWidget ? currentWidget->TextStyle() : std::nullopt;
        MarkColor(style ? style->color : row->color_text_1);
        break;
      }
      case eWidgetCategory::Image:
        SetupPreviewWidget(row);
        break;
      case eWidgetCategory::Vote: {
        // Read before SetupPreviewWidget, which sets currentWidget. The first vote preview takes
        // the values of the tools; a later one gets its state from the previous preview's cache.
        const bool first = currentWidget == nullptr;
        SetupPreviewWidget(row);
        if (UI_Widget_Vote* vote = CurrentVote(); vote && first) ApplyVoteToolsToPreview(*vote);
        break;
      }
      case eWidgetCategory::Date: {
        const auto type = static_cast<eWidgetType>(row->type);
        if (type == eWidgetType::D_Day || type == eWidgetType::Daily || type == eWidgetType::Visit_Today ||
            type == eWidgetType::Visit_Total) {
          SetupPreviewWidget(row);
        } else {
          Debug::Log(Format("[{0}] is not managed!!", row->type));
        }
        break;
      }
      case eWidgetCategory::Theme:
        if (imgThemePreview && iGameUI) imgThemePreview->sprite = iGameUI->GetSprite(std::string(row->ui_image));
        break;
      default:
        break;
    }
  };
}

void UI_Popup_Widget::ChooseUnit(UI_ContentsUnit_WidgetItem* unit, bool isBoughtNow) {
  currentUnit = unit;
  MarkSelected(unit);
  if (isBoughtNow) unit->SetPaid(true);
}

platform::Routine UI_Popup_Widget::LoadBgImpl(Row row) {
  // The row parameter is taken by value, so the coroutine holds its own copy across the wait
  // below.
  std::shared_ptr<platform::Texture> texture = AssetManager::Instance().LoadTexture(std::string(row->image));
  co_await platform::NextFrame();
  // A failed load leaves the id and the picture as they were. On success both change after the
  // wait in one go, so the id keeps naming the picture on show.
  if (!texture) co_return;
  bgTableId = row->id;
  texture->name = std::string(row->image);
  ShowBg(texture);
}

// ---- previews --------------------------------------------------------------------------------------------------

AbstractWidget* UI_Popup_Widget::GetPreviewWidget(std::string_view templateName) {
  AbstractWidget* found = nullptr;
  for (AbstractWidget* preview : widgetList) {
    // The object's name is the lookup key. One pass finds and shows the match and hides the other
    // previews.
    const bool match = preview->gameObject().name() == templateName;
    preview->gameObject().SetActive(match);
    if (match) found = preview;
  }
  if (found || !previewAnchor) return found;
  const std::string name(templateName);
  platform::GameObject* go = AssetManager::Instance().LoadAsset(name, previewAnchor);
  AbstractWidget* preview = go ? go->GetComponent<AbstractWidget>() : nullptr;
  if (!preview) {
    Debug::LogError(Format("cannot make the preview [{0}]!", name));
    // An object without an AbstractWidget would otherwise stay under the anchor, outside
    // widgetList and out of reach.
    if (go) platform::GameObject::Destroy(go);
    return nullptr;
  }
  // The lookup above compares names, so the object must carry exactly the template's name to be
  // found again.
  go->SetName(name);
  preview->Initialize(iGameUI, iHome);
  preview->SetPreviewMode();
  // Subscribed once, since the preview stays in widgetList for later openings; subscribing at each
  // reuse would run the handler several times for one tap.
  preview->onClick.Subscribe(lifetime(), [this](AbstractWidget* w) { OnClickWidget(w); });
  if (auto* vote = dynamic_cast<UI_Widget_Vote*>(preview)) HookVotePreview(*vote);
  widgetList.push_back(preview);
  return preview;
}

AbstractWidget* UI_Popup_Widget::SetupPreviewWidget(const Row& row) {
  AbstractWidget* previous = currentWidget;
  // Saved before SetData: two rows may share a view template, and then previous and preview are
  // the same object, whose data is about to be replaced.
  if (previous) previous->MakeCaching();
  AbstractWidget* preview = GetPreviewWidget(row->view_template);
  if (!preview) return nullptr;
  preview->SetData(std::shared_ptr<const WorldWidgetData>(row));
  if (previous) preview->SetCachedInfo(*previous);
  // A text style keeps what was typed and takes the new row's colour, centre alignment and normal style.
  if (row->category == static_cast<int32_t>(eWidgetCategory::Text)) {
    WidgetTextStyle style = WidgetTextStyle::Of(*preview);
    if (previous) style.text = WidgetTextStyle::Of(*previous).text;
    style.color = row->color_text_1;
    style.align = eAlign::Center;
    style.bold = false;
    style.ApplyTo(*preview);
  }
  // Set last, so a template that cannot be made leaves currentWidget as it was.
  currentWidget = preview;
  return preview;
}

void UI_Popup_Widget::OnClickWidget(AbstractWidget* widget) {
  if (!widget || !widget->TableData()) return;
  // The widget gets the popup and decides itself what a tap on its preview does.
  widget->OnClickPreview(*this);
}

UI_Widget_Image* UI_Popup_Widget::CurrentImage() const { return dynamic_cast<UI_Widget_Image*>(currentWidget); }

// ---- text tools ------------------------------------------------------------------------------------------------

void UI_Popup_Widget::OnInputChanged(const std::string& text) {
  // The one input serves votes too, where the text belongs to a part of the vote. Elsewhere it
  // goes into the text style, and a widget without one ignores it.
  if (category == eWidgetCategory::Vote) {
    WriteVoteText(text);
    return;
  }
  std::optional<WidgetTextStyle> style = currentWidget ? currentWidget->TextStyle() : std::nullopt;
  if (!style) return;
  style->text = text;
  style->ApplyTo(*currentWidget);
}

void UI_Popup_Widget::ShowKeyboard() {
  // An active input means typing is already under way, so a further tap does not select the field
  // again.
  if (!inputFieldBottom || inputFieldBottom->gameObject().activeSelf()) return;
  inputFieldBottom->gameObject().SetActive(true);
  SetActive(objListSheet, false);
  if (ZRInputField* field = inputFieldBottom->InputField()) field->Select();
}

void UI_Popup_Widget::OnClickDesign() { ShowList(true); }

void UI_Popup_Widget::OnClickColorTool() {
  SetActive(scrollList, false);
  SetActive(objColorSwatches, true);
}

void UI_Popup_Widget::OnClickEdit() {
  SetActive(scrollList, false);
  SetActive(objVoteTools, true);
}

void UI_Popup_Widget::OnClickColor(int index) {
  if (index < 0 || index >= static_cast<int>(unitColors.size()) || !unitColors[index].imgColor) return;
  std::optional<WidgetTextStyle> style = currentWidget ? currentWidget->TextStyle() : std::nullopt;
  if (!style) return;
  const platform::Color swatch = unitColors[index].imgColor->color;
  if (WidgetTextStyle::SameColor(style->color, swatch)) return;
  style->color = swatch;
  style->ApplyTo(*currentWidget);
  MarkColor(swatch);
}

void UI_Popup_Widget::MarkColor(const platform::Color& color) {
  if (!imgColorSelected) return;
  imgColorSelected->gameObject().SetActive(true);
  for (const sColorUnit& unit : unitColors) {
    if (!unit.imgColor || !WidgetTextStyle::SameColor(unit.imgColor->color, color)) continue;
    // Copying the anchored position lands on the swatch as long as the mark and the swatches share
    // a parent and anchors.
    imgColorSelected->transform().anchoredPosition = unit.imgColor->transform().anchoredPosition;
    // The mark is white and would vanish on the white swatch, so it takes another colour there.
    const bool white = WidgetTextStyle::SameColor(unit.imgColor->color, platform::Color::White());
    imgColorSelected->color = white ? COLOR_SELECTED_ON_WHITE : platform::Color::White();
    return;
  }
}

void UI_Popup_Widget::OnClickAlign() {
  if (!currentWidget) return;
  // Steps through the options and wraps round: with three of them, index 2 is followed by 0.
  alignIndex = (alignIndex + 1) % static_cast<int>(ALIGN_OPTIONS.size());
  WidgetTextStyle style = WidgetTextStyle::Of(*currentWidget);
  style.align = ALIGN_OPTIONS[static_cast<size_t>(alignIndex)];
  style.ApplyTo(*currentWidget);
  SetAlignIcon();
}

void UI_Popup_Widget::SetAlignIcon() {
  if (!imgAlignIcon || !iGameUI) return;
  // The icon is named after the alignment, so Right asks for icon_align_right.
  imgAlignIcon->sprite =
      iGameUI->GetSprite(std::string("icon_align_") + AlignName(ALIGN_OPTIONS[static_cast<size_t>(alignIndex)]));
}

void UI_Popup_Widget::OnClickBold() {
  if (!currentWidget) return;
  WidgetTextStyle style = WidgetTextStyle::Of(*currentWidget);
  style.bold = !style.bold;
  style.ApplyTo(*currentWidget);
}

// ---- background tools ------------------------------------------------------------------------------------------

void UI_Popup_Widget::ShowBg(std::shared_ptr<platform::Texture> texture) {
  if (!imgBgPreview) return;
  imgBgPreview->texture = std::move(texture);
  // Runs after the new texture is in place, so the fitter can work from the picture now shown.
  if (bgPreviewFitter) bgPreviewFitter->SetAspectRatioFitter();
}

void UI_Popup_Widget::SetBgOption(bool on) {
  bgOptionOn = on;
  SetActive(objBgOptionOn, on);
  SetActive(objBgOptionOff, !on);
}

void UI_Popup_Widget::OnClickGallery() {
  if (!iGameUI || !imgBgPreview) return;
  Utilities::ShowGallery(
      iGameUI, imgBgPreview,
      [this] {
        iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
      },
      [this](const std::string&, std::shared_ptr<platform::Texture> texture) {
        if (!texture) return;
        // A gallery picture belongs to no catalogue row, so the id goes to 0 and the marks in the
        // list go off.
        bgTableId = 0;
        ShowBg(std::move(texture));
        for (IWidgetPairListUnit* row : unitList) row->SetSelected(false, nullptr);
      },
      nullptr, kGalleryMaxSize);
}

void UI_Popup_Widget::OnClickAiImage() {
  if (!iGameUI) return;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Goto_Aiimage_Title"), TxtMgr::Get("Goto_Aiimage_Desc"),
                            TxtMgr::Get("AIimage_Intro_Title"), TxtMgr::Get("Btn_Permission_Close"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              if (result != ePopupResult::Yes) return;
                              if (auto* functions = iGameUI->GetWorld<IWorldFunction>()) functions->GoToAIimage();
                            }));
}

void UI_Popup_Widget::OnClickBgOption() {
  if (!iGameUI) return;
  // The popup's texts describe the change on offer: while the option is on its button reads
  // Btn_Cancel_All, while it is off Btn_Apply_All.
  const bool on = bgOptionOn;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get(on ? "Mulit_Bg_Title" : "Single_Bg_Title"),
                            TxtMgr::Get(on ? "Mulit_Bg_Desc" : "Single_Bg_Desc"),
                            TxtMgr::Get(on ? "Btn_Cancel_All" : "Btn_Apply_All"), TxtMgr::Get("Btn_Permission_Close"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              // The option turns over on Yes alone; another answer leaves it as it
                              // stands.
                              if (result == ePopupResult::Yes) SetBgOption(!bgOptionOn);
                            }));
}

}  // namespace UI
