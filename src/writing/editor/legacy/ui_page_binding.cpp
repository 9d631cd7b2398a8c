/*
 * Runs the form that binds a run of pages into a chapter. Init empties the form for the pages it
 * is given, and from then on each change of a text checks again whether binding is possible. The
 * lit look and the tap both rely on that same check, so they cannot disagree. A tap starts one
 * request at a time, and the callback from Init runs only when the reply carries no error.
 */
#include "writing/editor/legacy/ui_page_binding.h"

#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/writing/copy_input_field_tmp.h"
#include "net/book_requests.h"
#include "net/request_result.h"

namespace {

constexpr platform::Vector2 kInputSize{900, 100};
constexpr platform::Vector2 kBindSize{900, 120};

}  // namespace

namespace UI {

using platform::GameObject;

// The inputs are subscribed here once, for the life of the view, so Init can run many times
// without adding to them.
void UI_Page_Binding::Awake() {
  Base::Awake();
  for (CopyInputField_TMP* input : {inputChapterTitle, inputWriterWords})
    if (input) input->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { ActiveBindButton(); });
}

void UI_Page_Binding::Init(const std::vector<BindPageInfo>& targetPages, IGameUI* /*iUI*/,
                           std::function<void()> onBindComplete) {
  targetPages_ = targetPages;
  onBindComplete_ = std::move(onBindComplete);
  // Cleared without a change event; the button is brought up to date once by ActiveBindButton
  // below.
  if (inputChapterTitle) inputChapterTitle->SetTextWithoutNotify("");
  if (inputWriterWords) inputWriterWords->SetTextWithoutNotify("");
  // Init may run again on the same form. Without dropping the earlier subscription, one tap would
  // call OnClickBind once for each Init.
  onClickBind.Dispose();
  if (btnBind) onClickBind = btnBind->onClick().Subscribe(lifetime(), [this] { OnClickBind(); });
  ActiveBindButton();
  if (!txtTargetPages) return;
  // A single page is named by its chapter and page number, a longer run by those of both ends:
  // pages 1-1, 1-2 and 2-1 give the numbers 1, 1, 2, 1.
  if (targetPages_.size() == 1) {
    txtTargetPages->text = TxtMgr::Get("Novel_Chapter_Page_Num", targetPages_[0].chapter_no, targetPages_[0].page_no);
  } else if (targetPages_.size() > 1) {
    const BindPageInfo& first = targetPages_.front();
    const BindPageInfo& last = targetPages_.back();
    txtTargetPages->text =
        TxtMgr::Get("Novel_Chapter_Page_Num", first.chapter_no, first.page_no, last.chapter_no, last.page_no);
  } else {
    // Clears the range left by an earlier Init.
    txtTargetPages->text.clear();
  }
}

// Spaces or line breaks alone do not count as text. A missing input also gives false, which
// JobBind relies on when it reads both inputs without a check.
bool UI_Page_Binding::CheckCanBind() const {
  return inputChapterTitle && inputWriterWords && !ETCExtension::IsNullOrWhiteSpace(inputChapterTitle->text()) &&
         !ETCExtension::IsNullOrWhiteSpace(inputWriterWords->text());
}

void UI_Page_Binding::ActiveBindButton() {
  const bool can = CheckCanBind();
  if (btnBindOn) btnBindOn->SetActive(can);
  if (btnBindOff) btnBindOff->SetActive(!can);
}

void UI_Page_Binding::OnClickBind() {
  // A dimmed button and an empty run of pages send nothing.
  if (!CheckCanBind() || targetPages_.empty()) return;
  std::vector<int32_t> keys;
  for (const BindPageInfo& page : targetPages_) keys.push_back(page.page_key);
  // The chapter key comes from the first page and stands for the whole run. While a bind is out,
  // Guard hands back nothing, so a second tap sends no request.
  if (auto send = bindLatch_.Guard(JobBind(targetPages_.front().chapter_key, JoinPageKeys(keys))))
    StartRoutine(std::move(*send));
}

platform::Routine UI_Page_Binding::JobBind(int32_t chapterKey, std::string pageList) {
  // A refusal is shown by the common error and keeps the form with what the writer typed.
  std::string title = inputChapterTitle->text();
  // Both texts are copied before the wait, so typing during it does not change what is sent.
  std::string words = inputWriterWords->text();
  CO_TRY(const Bind_Ack bound, co_await Ask(&BookRequests::ReqBind, chapterKey, title, words, pageList));
  // This reply carries its code at the top level, out of the request layer's sight.
  if (bound.err != 0) {
    HttpConnector::Instance().ShowCommonError(bound.err);
    co_return;
  }
  if (onBindComplete_) onBindComplete_();
}

std::unique_ptr<GameObject> UI_Page_Binding::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* page = root->AddComponent<UI_Page_Binding>();
  page->txtTargetPages = parts::Label("TxtTargetPages", root.get(), {0, 500});
  auto input = [&](const char* name, platform::Vector2 pos) {
    CopyInputField_TMP* field = CopyInputField_TMP::BuildUnder(root.get(), name, kInputSize);
    field->transform().anchoredPosition = pos;
    return field;
  };
  page->inputChapterTitle = input("InputChapterTitle", {0, 350});
  page->inputWriterWords = input("InputWriterWords", {0, 150});
  platform::Text* label = nullptr;
  page->btnBind = parts::TextButton("BtnBind", root.get(), {0, -600}, kBindSize, label);
  // Both looks lie on the button at the same spot, and ActiveBindButton shows one of them at a
  // time. The button below them stays tappable when dimmed, hence the check in OnClickBind.
  page->btnBindOn = parts::Place("BtnBindOn", &page->btnBind->gameObject(), {}, kBindSize);
  page->btnBindOff = parts::Place("BtnBindOff", &page->btnBind->gameObject(), {}, kBindSize);
  return root;
}

}  // namespace UI
