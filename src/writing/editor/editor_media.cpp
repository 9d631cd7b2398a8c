/*
 * Carries out the editor's work on a chapter's pictures: inserting one by address or upload,
 * deleting listed ones, and deleting stored ones the page no longer shows. The work runs as
 * routines that reach the editor through the optional callbacks in owner_, the backend through
 * HttpConnector and the page through script calls. Insertion swaps the live page for a still while
 * the writer chooses. Deletions pass one at a time through a ticket queue, whichever path asked
 * for them. A successful upload or deletion ends by storing the size the backend reports and
 * handing it to the page.
 */
#include "writing/editor/editor_media.h"

#include <algorithm>
#include <utility>

#include "app/host/i_game.h"
#include "app/popups/ui_popup_media_upload.h"
#include "app/states/abstract_game_state.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/image/image_encoder.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/webview/web_script.h"

namespace {

using CmdType = UI::UI_Popup_Media_Upload::CmdType;

// What the upload sheet reported. The default is Cancel, so when no sheet could be shown the flow
// ends as if the writer had backed out.
struct Choice {
  CmdType cmd = CmdType::Cancel;
  std::string text;
};

// The page's lists: items joined by ';', empty ones skipped.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  size_t start = 0;
  // The bound includes list.size(), so an empty list or a trailing ';' takes one more pass that
  // adds nothing. For "a;;b" the passes start at 0, 2 and 3 and yield "a" and "b".
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) items.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::string JoinList(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : ";") + item;
  return joined;
}

// Only web addresses go into the page: any other scheme ("javascript:", "data:", "file:") would run or read
// something the writer did not mean to insert.
bool IsWebAddress(std::string_view text) {
  auto startsWith = [&](std::string_view prefix) {
    return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
             return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace

EditorMedia::EditorMedia(Owner owner, Chapter chapter) : owner_(std::move(owner)), chapter_(chapter) {}

// Returns the address from the first chapter mark to its end, dropping scheme and host. An empty
// result means the address has no mark, and callers leave such an address alone.
std::string EditorMedia::CutToChapter(std::string_view url) {
  const size_t at = url.find(kChapterMark);
  return at == std::string_view::npos ? std::string() : std::string(url.substr(at));
}

void EditorMedia::Start(platform::Routine routine) {
  // The routines run on the editor's behalf, so the queue drops their replies once the editor is gone.
  std::shared_ptr<GameState::AbstractGameState> state = owner_.state.lock();
  // With the editor state gone the routine is never started.
  if (!state) return;
  platform::AmbientOwner::Scope scope(state->Ref());
  runner_.Start(std::move(routine));
}

void EditorMedia::ProcMedia() { Start(JobProcMedia()); }

platform::Routine EditorMedia::JobProcMedia() {
  // Set before the wait for the keyboard, so the flag covers the whole flow; each way out below
  // clears it.
  isRunningUpload = true;
  co_await platform::Until([this] { return !owner_.isKeyboardShown || !owner_.isKeyboardShown(); });
  ShowStill();
  co_await platform::NextFrame();

  auto* ui = dynamic_cast<IGameUI*>(owner_.game);
  UI::UI_Popup_Media_Upload* sheet = ui ? ui->ShowUI<UI::UI_Popup_Media_Upload>() : nullptr;
  Choice choice;
  if (sheet) {
    // The callback holds a copy of the source that completes the same task. The first report wins,
    // and a second one is ignored because a task can be completed once.
    platform::TaskSource<Choice> chosen;
    sheet->Set([chosen](CmdType cmd, const std::string& text) {
      if (!chosen.IsCompleted()) chosen.SetResult({cmd, text});
    });
    choice = co_await chosen.GetTask();
    // The frame in between keeps the sheet from being destroyed inside the callback that reported
    // the choice.
    co_await platform::NextFrame();
    ui->DestroyUI<UI::UI_Popup_Media_Upload>();
  }

  if (choice.cmd == CmdType::UploadUrl) {
    isRunningUpload = false;
    ShowLive();
    if (choice.text.empty()) co_return;
    if (!IsWebAddress(choice.text)) {
      Debug::LogWarning("Media: a typed address that is not http or https is not inserted");
      co_return;
    }
    Call("insertUrl", choice.text);
    if (owner_.callPage) owner_.callPage("setMediaCount()");
    co_return;
  }
  // Any command other than the two uploads ends here like a cancel, with the live page back.
  if (choice.cmd != CmdType::UploadFile) {
    isRunningUpload = false;
    ShowLive();
    co_return;
  }

  Pick pick = co_await PickPicture();
  if (pick.outcome != PickOutcome::Picture) {
    isRunningUpload = false;
    // The too-large popup shows the live page when it closes.
    if (pick.outcome == PickOutcome::TooLarge) {
      if (owner_.openCloseFaq)
        owner_.openCloseFaq(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
    } else {
      ShowLive();
    }
    co_return;
  }
  platform::Routine upload = Upload(std::move(pick.texture));
  co_await upload;
  isRunningUpload = false;
}

// Turns the gallery's three callbacks into one awaitable result: too large, picked or refused. A
// pick that arrives without a texture counts as Nothing, so the caller can rely on a texture
// whenever the outcome is Picture.
platform::Task<EditorMedia::Pick> EditorMedia::PickPicture() {
  platform::TaskSource<Pick> picked;
  auto* ui = dynamic_cast<IGameUI*>(owner_.game);
  auto* app = dynamic_cast<IGameApplication*>(owner_.game);
  const ContentsConfig* config = app ? app->GetContentsConfig() : nullptr;
  const int maxSize = config ? config->config.editorImgHeightMax : 0;
  auto end = [picked](Pick pick) {
    if (!picked.IsCompleted()) picked.SetResult(std::move(pick));
  };
  Utilities::ShowGallery(
      ui, nullptr,
      [end] {
        end({PickOutcome::TooLarge, nullptr});
      },
      [end](const std::string&, std::shared_ptr<platform::Texture> texture) {
        end(texture ? Pick{PickOutcome::Picture, std::move(texture)} : Pick{PickOutcome::Nothing, nullptr});
      },
      [end] {
        end({PickOutcome::Refused, nullptr});
      },
      maxSize);
  return picked.GetTask();
}

platform::Routine EditorMedia::Upload(std::shared_ptr<platform::Texture> texture) {
  auto* ui = dynamic_cast<IGameUI*>(owner_.game);
  if (ui) ui->ShowLoadingUI(true, true);
  // JPEG has no alpha channel, so a picture with transparency is sent as PNG and an opaque one as
  // JPEG.
  std::optional<std::string> bytes =
      texture->HasAlpha() ? platform::EncodeToPNG(*texture) : platform::EncodeToJPG(*texture);
  if (!bytes) {
    if (ui) ui->HideLoadingUI();
    Debug::LogError("Media: the picked picture could not be encoded");
    ShowLive();
    co_return;
  }
  auto answer =
      co_await HttpConnector::Instance().Await(&BookRequests::ReqChapterMediaUpload, chapter_.book_key,
                                               chapter_.chapter_key, chapter_.chapter_no, 0, std::move(*bytes));
  if (ui) ui->HideLoadingUI();
  // Two things can fail: the request itself, or the backend's own err inside a reply that did
  // arrive. The picture is inserted when neither did.
  if (answer.ok() && answer.reply->result.err == 0) {
    ShowLive();
    Call("insertUrl", answer.reply->imgsrv);
    SetCapacity(answer.reply->totalSize);
    co_return;
  }
  if (!owner_.reportNetworkException) co_return;
  // Picks the text to report. A refusal in the reply shows the general save failure with its err;
  // a request error from 400 to 499 shows the error's own message, as in "message(413)"; any other
  // code shows the general text with, say, "(500)".
  if (answer.ok()) {
    const int err = answer.reply->result.err;
    owner_.reportNetworkException(err, answer.reply->exception,
                                  TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(err) + ")"), true);
  } else if (const int code = answer.error->result_code; code >= 400 && code <= 499) {
    owner_.reportNetworkException(code, answer.error->message,
                                  platform::text::Format("{0}({1})", answer.error->message, code), true);
  } else {
    owner_.reportNetworkException(code, answer.error->exception,
                                  TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(code) + ")"), true);
  }
}

// Each ticket puts its own number plus one in the queue. The first two tickets are 0 and 1 and
// queue 1 and 2. A ticket must be followed by one run of JobDeleteMediae, because the entry is
// removed there and later tickets wait behind it.
int EditorMedia::TakeTicket() {
  const int ticket = priority;
  priorities.push_back(priority + 1);
  priority += 1;
  return ticket;
}

platform::Routine EditorMedia::JobDeleteMediae(int ticket, std::string urls, OnDeleted onCompleted) {
  // It is this ticket's turn when the front exceeds it. With 1 and 2 queued, ticket 0 passes and
  // ticket 1 waits until the 1 is popped.
  co_await platform::Until([this, ticket] { return !priorities.empty() && priorities.front() > ticket; });
  std::optional<ChapterMediaeDelete_Ack> deleted;
  // An empty list still takes its turn but sends no request and does not call onCompleted, which
  // is why both callers return early when they have nothing to delete.
  if (!urls.empty()) {
    isRunningDelete = true;
    auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqChapterMediaeDelete, chapter_.book_key,
                                                           chapter_.chapter_key, chapter_.chapter_no, urls);
    const int code = answer.ok() ? answer.reply->result.err : answer.error->result_code;
    if (code != 0 && owner_.reportNetworkException)
      owner_.reportNetworkException(code, answer.ok() ? answer.reply->exception : answer.error->exception,
                                    TxtMgr::Get("Editor_Save_Failed", "(Media:" + std::to_string(code) + ")"), true);
    // A refused deletion changed nothing: the capacity in use stays as it was.
    if (code == 0 && answer.ok()) deleted = *answer.reply;
    // Runs on failure too, with an empty value, so the caller can restore its screen. It comes
    // before the pop, so the next deletion starts after this callback has finished.
    if (onCompleted) onCompleted(deleted);
  }
  priorities.pop_front();
  // Numbering restarts once the queue is empty. Restarting earlier would hand out numbers that
  // waiting tickets already hold.
  if (priorities.empty()) {
    priority = 0;
    isRunningDelete = false;
  }
}

void EditorMedia::DeleteMediae(std::string_view list) {
  std::vector<std::string> urls;
  for (const std::string& item : SplitList(list))
    if (std::string cut = CutToChapter(item); !cut.empty()) urls.push_back(std::move(cut));
  // Returns before the still and the loading screen appear, since the completion callback that
  // removes them would not run.
  if (urls.empty()) return;
  ShowStill();
  auto* ui = dynamic_cast<IGameUI*>(owner_.game);
  if (ui) ui->ShowLoadingUI(false, true);
  std::weak_ptr<const int> alive = alive_;
  Start(JobDeleteMediae(TakeTicket(), JoinList(urls),
                        [this, alive, ui](const std::optional<ChapterMediaeDelete_Ack>& deleted) {
                          // Checked before anything else, because the reply can come after this
                          // object is destroyed and the lines below use its members.
                          if (alive.expired()) return;
                          if (ui) ui->HideLoadingUI();
                          ShowLive();
                          if (deleted) SetCapacity(deleted->files_size);
                        }));
}

void EditorMedia::SetUrls(std::string_view list) {
  // Leaves a present but empty list, so a page without pictures differs from one whose list was
  // never set. Addresses are kept whole here and cut when they are compared.
  mediaUrls.emplace();
  for (const std::string& item : SplitList(list))
    if (item.find(kChapterMark) != std::string::npos) mediaUrls->push_back(item);
}

platform::Routine EditorMedia::JobValidateMediae() {
  if (!owner_.readPage) co_return;
  std::optional<std::string> urls = co_await owner_.readPage("getUrls()");
  // Without the page's answer, stop: comparing against an unknown list would mark pictures still
  // in use as unused.
  if (!urls) co_return;
  SetUrls(*urls);

  auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqChapterMediae_Req, chapter_.chapter_key);
  const int code = answer.ok() ? answer.reply->result.err : answer.error->result_code;
  if (code != 0) {
    if (owner_.reportNetworkException)
      owner_.reportNetworkException(code, answer.ok() ? answer.reply->exception : answer.error->exception,
                                    TxtMgr::Get("Editor_Save_Failed", "(Media:" + std::to_string(code) + ")"), false);
    co_return;
  }
  // Stored and shown addresses are compared from the mark on: the page may show a stored picture through
  // another host (a CDN, the loopback address), and that picture is still in use.
  std::vector<std::string> shown;
  for (const std::string& url : *mediaUrls) shown.push_back(CutToChapter(url));
  std::vector<std::string> unused;
  for (const ChapterMedia& media : answer.reply->mediae) {
    const std::string cut = CutToChapter(media.upload_url);
    // A stored address without the mark can't be matched to the page, so it is kept. If the page
    // shows picture 1 and the backend stores 1 and 2, just 2 is deleted.
    if (cut.empty() || std::find(shown.begin(), shown.end(), cut) != shown.end()) continue;
    unused.push_back(media.upload_url);
  }
  if (unused.empty()) co_return;
  // Named first: a callback built inside the awaited expression would be destroyed twice by the compiler.
  OnDeleted onDeleted =
      [this, alive = std::weak_ptr<const int>(alive_)](const std::optional<ChapterMediaeDelete_Ack>& deleted) {
        if (!alive.expired() && deleted) SetCapacity(deleted->files_size);
      };
  // Takes a ticket from the same queue as DeleteMediae, so this cleanup waits for deletions asked
  // for earlier.
  platform::Routine deletion = JobDeleteMediae(TakeTicket(), JoinList(unused), std::move(onDeleted));
  co_await deletion;
}

void EditorMedia::SetCapacity(int32_t size) {
  filesSize = size;
  Call("setMediaCapacity", std::to_string(size));
}

// Every argument goes into the page as a quoted literal, so no address can end it and run as script.
void EditorMedia::Call(std::string_view function, std::string_view argument) {
  // WebScript::Call may yield no script, and then the page is not called.
  std::optional<std::string> script = WebScript::Call(function, {WebScript::Quoted(argument)});
  if (script && owner_.callPage) owner_.callPage(*script);
}

void EditorMedia::ShowStill() {
  if (owner_.showStill) owner_.showStill();
}

void EditorMedia::ShowLive() {
  if (owner_.showLive) owner_.showLive();
}
