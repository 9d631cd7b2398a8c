/*
 * Writes reader statistics into a fixed block of labels and bars. SetAge, SetGender, SetTime and
 * SetView each take one optional server answer and can be called in any order, since none reads
 * what another wrote. Missing or too small answers turn into a fallback text from TxtMgr, and
 * SetView falls back to zeroed bars. BuildUnder makes the tree through BuildTemplate and hangs it
 * under a parent.
 */
#include "reading/ui_contents_unit_research.h"

#include <string>
#include <utility>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "platform/text/half_even_rounding.h"

namespace UI {

namespace {

constexpr float kLineGap = 80;
constexpr float kRowGap = 90;

bool IsUp(const std::string& intro) {
  if (intro.size() != 2) return false;
  return (intro[0] == 'u' || intro[0] == 'U') && (intro[1] == 'p' || intro[1] == 'P');
}

// lower has to be a lowercase letter: the capital is found by subtracting the distance between the
// cases, so 'm' also matches "M".
bool EqualsIgnoringCase(const std::string& text, char lower) {
  return text.size() == 1 && (text[0] == lower || text[0] == lower - ('a' - 'A'));
}

// Enough readers counted and a label to name.
bool Usable(const std::optional<Statistics_Single_Ack>& reply) {
  // The optional is tested first, which makes the two reads behind it valid. Four readers fail,
  // five pass.
  return reply && !reply->sts.title.empty() && reply->sts_cnt >= UI_ContentsUnit_Research::kMinReaders;
}

// Takes the null check off the callers. The text is still looked up when the label is null.
void SetText(platform::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

// A share in whole percent, worked out in single precision and rounded half to even, so that two shares may add up
// to 99 or 101.
int Percent(int count, int total) {
  // The casts come before the division, as an integer division would give 0 for every share below
  // the whole. 3 of 8 is 37.5 and becomes 38, 5 of 8 is 62.5 and becomes 62. total must not be 0;
  // GenderLine checks that before it calls.
  const float share = static_cast<float>(count) / static_cast<float>(total) * 100.0f;
  return static_cast<int>(platform::text::RoundHalfToEven(static_cast<double>(share)));
}

// Row 2 gives "Dashboard_STS_VIEW_2", so the texts need one key for each row from 0 to kStages -
// 1.
std::string StageKey(int row) { return platform::text::Format("Dashboard_STS_VIEW_{0}", row); }

}  // namespace

void UI_ContentsUnit_Research::Awake() {
  LoopCellBase::Awake();
  // Set after the base call, so this value stands whatever the base leaves in the flag.
  isLoopCell = false;
  SetText(txtViewTitle, TxtMgr::Get("Dashboard_Research_8"));
  SetText(txtViewDesc, TxtMgr::Get("Dashboard_Research_7"));
}

void UI_ContentsUnit_Research::SetTitle(const std::string& title) { SetText(txtTitle, title); }

void UI_ContentsUnit_Research::SetAge(const std::optional<Statistics_Single_Ack>& reply) {
  if (!Usable(reply)) {
    SetText(txtAge, TxtMgr::Get("Dashboard_Research_5"));
    return;
  }
  // The intro picks between two sentences around the same title: "up" in any mix of cases selects
  // the first, everything else the second.
  const char* key = IsUp(reply->sts.intro) ? "Dashboard_Research_11" : "Dashboard_Research_6";
  SetText(txtAge, TxtMgr::Get(key, reply->sts.title));
}

void UI_ContentsUnit_Research::SetTime(const std::optional<Statistics_Single_Ack>& reply) {
  SetText(txtTime,
          Usable(reply) ? TxtMgr::Get("Dashboard_Research_1", reply->sts.title) : TxtMgr::Get("Dashboard_Research_0"));
}

// Has two ways to say nothing: the "none" text, which replaces the line, and nullopt, which makes
// SetGender keep the old one. The groups come by value, so changes made to them here don't reach
// the caller.
std::optional<std::string> UI_ContentsUnit_Research::GenderLine(std::vector<StatisticsStructure> groups) {
  const std::string none = TxtMgr::Get("Dashboard_Research_2");
  if (groups.empty()) return none;
  if (groups.size() == 1) {
    const StatisticsStructure& only = groups.front();
    return only.cnt >= kMinReaders ? TxtMgr::Get("Dashboard_Research_3", only.title, only.title) : none;
  }
  if (groups.size() > 2) {
    Debug::LogErrorFormat("invalid data length! - [{0}]", groups.size());
    return std::nullopt;
  }
  StatisticsStructure& a = groups[0];
  StatisticsStructure& b = groups[1];
  const int total = a.cnt + b.cnt;
  // The limit applies to the sum, so groups of 3 and 2 are shown though neither reaches five
  // alone. It also keeps a zero total away from Percent.
  if (total < kMinReaders) return none;
  SetGenderText(a);
  SetGenderText(b);
  // With equal counts the second group is named. Counts of 6 and 10 name the second and show 38
  // and 62 percent.
  const std::string& larger = a.cnt > b.cnt ? a.title : b.title;
  return TxtMgr::Get("Dashboard_Research_4", larger, a.title, Percent(a.cnt, total), b.title, Percent(b.cnt, total));
}

void UI_ContentsUnit_Research::SetGender(const std::optional<std::vector<StatisticsStructure>>& groups) {
  // A missing list is treated like an empty one and gives the "none" text.
  std::optional<std::string> line = GenderLine(groups.value_or(std::vector<StatisticsStructure>{}));
  if (line) SetText(txtGender, std::move(*line));
}

// Sets title_Mod from a one-letter intro in either case. An empty intro leaves title_Mod alone,
// and a longer one such as "male" gets Gender_None.
void UI_ContentsUnit_Research::SetGenderText(StatisticsStructure& group) {
  if (group.intro.empty()) return;
  if (EqualsIgnoringCase(group.intro, 'm'))
    group.title_Mod = TxtMgr::Get("Gender_Male");
  else if (EqualsIgnoringCase(group.intro, 'f'))
    group.title_Mod = TxtMgr::Get("Gender_Female");
  else
    group.title_Mod = TxtMgr::Get("Gender_None");
}

void UI_ContentsUnit_Research::SetView(const std::optional<std::vector<StatisticsViewStructure>>& entries) {
  // All rows go back to zero first, because the entries may skip a stage, whose row would
  // otherwise keep its earlier figures.
  for (int j = 0; j < kStages; ++j) {
    sProgress& row = progress[static_cast<size_t>(j)];
    if (row.slider) row.slider->SetValue(0);
    SetText(row.txtInfo, TxtMgr::Get(StageKey(j), 0));
  }
  if (!entries || entries->empty()) return;
  // The sum needs its own pass, as each share divides by the full total. Reads of 30 and 10 fill
  // the bars to 0.75 and 0.25. Entries with a stage out of range count in the total too.
  long long total = 0;
  for (const StatisticsViewStructure& e : *entries) total += e.read_cnt;
  for (const StatisticsViewStructure& e : *entries) {
    // Guards the array index below. The bad entry is logged and skipped, and the others are still
    // shown.
    if (e.booksteps < 0 || e.booksteps >= kStages) {
      Debug::LogErrorFormat("invalid bookstpe! - {0}", e.booksteps);
      continue;
    }
    sProgress& row = progress[static_cast<size_t>(e.booksteps)];
    // Without any read every bar stays empty.
    if (row.slider && total > 0)
      row.slider->SetValue(static_cast<float>(static_cast<double>(e.read_cnt) / static_cast<double>(total)));
    // Entries for the same stage are not added up: the later one overwrites the earlier.
    SetText(row.txtInfo, TxtMgr::Get(StageKey(e.booksteps), e.read_cnt));
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Research::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_Research>();
  GameObject* r = root.get();
  // The centre of the top line, 450 - 40 = 410. Each later placement lowers y before using it, so
  // the order of the statements is the order on screen: age at 330, the first stage row at -80. A
  // line put in between moves everything after it down.
  float y = kHeight / 2 - kLineGap / 2;
  view->txtTitle = parts::Label("TxtTitle", r, {0, y});
  view->txtAge = parts::Label("TxtAge", r, {0, y -= kLineGap});
  view->txtGender = parts::Label("TxtGender", r, {0, y -= kLineGap});
  view->txtTime = parts::Label("TxtTime", r, {0, y -= kLineGap});
  view->txtViewTitle = parts::Label("TxtViewTitle", r, {0, y -= kLineGap});
  view->txtViewDesc = parts::Label("TxtViewDesc", r, {0, y -= kLineGap});
  for (int j = 0; j < kStages; ++j) {
    const std::string name = "Progress" + std::to_string(j);
    GameObject* row = parts::Place(name.c_str(), r, {0, y -= kRowGap}, {900, kRowGap});
    view->progress[static_cast<size_t>(j)].txtInfo = parts::Label("TxtInfo", row, {-300, 0});
    view->progress[static_cast<size_t>(j)].slider =
        parts::Place("Slider", row, {150, 0}, {500, 20})->AddComponent<platform::Slider>();
  }
  return root;
}

UI_ContentsUnit_Research* UI_ContentsUnit_Research::BuildUnder(platform::GameObject* parent, const char* name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = BuildTemplate();
  // The name is set before the move, after which tree is empty. The parent then owns the objects
  // and the returned pointer only refers to them.
  tree->SetName(name);
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_Research>();
}

}  // namespace UI
