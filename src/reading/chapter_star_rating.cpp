/*
 * Shows and collects the stars of the chapter on screen. After an opening, the check waits for the
 * page, fetches the reader's mark and has the average shown where it applies; a tap on the stars
 * runs a popup, sends the rating and fetches the average again. The routines hold on to the
 * chapter key they began with and compare it with the host's after a wait, because the reader may
 * have moved on. A tap takes the busy flag and freezes the page, and the popup callbacks release
 * the flag.
 */
#include "reading/chapter_star_rating.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/abstract_game_state.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/text/format.h"
#include "reading/chapter_viewer_host.h"
#include "reading/ui_popup_star.h"
#include "services/sign_in/state_login.h"
#include "services/webview/web_script.h"

namespace {

// The server's message and code, as the failure popup shows them.
template <class Ack>
std::string FailureText(const RequestAnswer<Ack>& answer) {
  if (answer.ok()) return platform::text::Format("{0}({1})", answer.reply->result.msg, answer.reply->result.err);
  // Without a reply the error must be set, as it is dereferenced here. A server answer carried
  // inside the error is preferred to the error's own message; a message x with code 7 becomes
  // x(7).
  const Http_Ack_Error& e = *answer.error;
  if (e.ack) return platform::text::Format("{0}({1})", e.ack->result.msg, e.ack->result.err);
  return platform::text::Format("{0}({1})", e.message, e.result_code);
}

// Yields -1 when no reply came, so a result of 0 means both that a reply exists and that the
// server accepted it; callers rely on this before they read answer.reply.
template <class Ack>
int ErrOf(const RequestAnswer<Ack>& answer) {
  return answer.ok() ? answer.reply->result.err : -1;
}

bool SignedIn(GameState::AbstractGameState& viewer) {
  IWorldUser* user = viewer.Game() ? viewer.Game()->GetWorld<IWorldUser>() : nullptr;
  return user && user->HasToken();
}

}  // namespace

void ChapterStarRating::StartOnViewer(const std::function<platform::Routine()>& make) {
  GameState::AbstractGameState& viewer = host_.ViewerState();
  if (!viewer.Game() || viewer.Disposed()) return;
  // The scope opens before the routine is made and lasts through its start, so both happen with
  // the viewer as owner. make may be a temporary: its lambda passes the values on as arguments,
  // which the routine holds as its own copies.
  platform::AmbientOwner::Scope scope(viewer.Ref());
  platform::Routine routine = make();
  viewer.Game()->SurrogateMono().StartRoutine(std::move(routine));
}

void ChapterStarRating::StartRateCheck(int32_t chapterKey) {
  StartOnViewer([this, chapterKey] { return JobChapterStarredRateCheckNetwork(chapterKey); });
}

void ChapterStarRating::RunScript(const char* function, const std::string& value) {
  // The average comes from the server as text: only a number goes into the page.
  if (auto script = WebScript::Call(function, {WebScript::Unquoted(value)})) host_.EvaluateJavaScript(*script);
}

platform::Routine ChapterStarRating::JobChapterStarredRateCheckNetwork(int32_t chapterKey) {
  platform::Routine probe = host_.JobLoadCheck();
  co_await probe;
  if (host_.ChapterKey() != chapterKey) co_return;
  // A guest has no mark to ask for: the page gets 0 without a check request, and still the
  // average.
  if (!SignedIn(host_.ViewerState())) {
    RunScript("SetAsterion", "0");
    co_await JobAverage(chapterKey, nullptr);
    co_return;
  }
  auto answer =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioCharacterStarredRateCheck, chapterKey);
  if (ErrOf(answer) != 0 || host_.ChapterKey() != chapterKey) co_return;
  const int32_t mark = answer.reply->chapter_rated_chk;
  RunScript("SetAsterion", std::to_string(mark));
  // A reader who has rated sees the average; one who has not gets 0 there, and the average is not
  // fetched.
  if (mark > 0) {
    co_await JobAverage(chapterKey, nullptr);
    co_return;
  }
  RunScript("OnSelectAsterion", "0");
}

platform::Routine ChapterStarRating::JobChapterStarredNetwork(std::function<void(bool)> onComplete) {
  co_await JobAverage(host_.ChapterKey(), std::move(onComplete));
}

platform::Routine ChapterStarRating::JobAverage(int32_t chapterKey, std::function<void(bool)> onComplete) {
  auto answer = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioCharacterStarred, chapterKey);
  if (host_.ChapterKey() != chapterKey) {
    if (onComplete) onComplete(false);
    co_return;
  }
  if (ErrOf(answer) == 0) {
    RunScript("OnSelectAsterion", answer.reply->chapter_rated.avg_rated);
    if (onComplete) onComplete(true);
    co_return;
  }
  // An empty callback also means a silent failure: the check passes nullptr, so an average that
  // fails there raises no popup.
  if (!onComplete) co_return;
  host_.ShowErrorPopup(FailureText(answer));
  onComplete(false);
}

platform::Routine ChapterStarRating::JobChapterStarredRateNetwork(float rate, std::function<void(bool)> onComplete) {
  const int32_t chapterKey = host_.ChapterKey();
  // 3.9 is sent as 3, and 0.5, cut to 0, is raised to 1.
  const int32_t rated = std::max(1, static_cast<int32_t>(std::trunc(rate)));
  auto answer =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioCharacterStarredRate, chapterKey, rated);
  if (host_.ChapterKey() != chapterKey) {
    if (onComplete) onComplete(false);
    co_return;
  }
  if (ErrOf(answer) != 0) {
    host_.ShowErrorPopup(FailureText(answer));
    if (onComplete) onComplete(false);
    co_return;
  }
  bool shown = false;
  // The reference to shown holds because this routine stays suspended until JobAverage ends. A
  // non-empty callback also makes JobAverage show its own error popup, so none is raised here.
  co_await JobAverage(chapterKey, [&shown](bool ok) { shown = ok; });
  if (onComplete) onComplete(shown);
}

void ChapterStarRating::OnClickStar() {
  if (host_.IsRunning()) return;
  host_.SetRunning(true);
  host_.FreezeWebView();
  GameState::AbstractGameState& viewer = host_.ViewerState();
  const platform::OwnerRef viewerRef = viewer.Ref();
  auto end = [this] { host_.SetRunning(false); };
  if (!SignedIn(viewer)) {
    host_.ShowLoginPopup(platform::BindToOwner<UI::ePopupResult>(viewerRef, [this, end](UI::ePopupResult r) {
      if (r == UI::ePopupResult::No) {
        host_.RestoreWebView();
      } else if (auto* states = dynamic_cast<IGameState*>(host_.ViewerState().Game())) {
        auto param = std::make_shared<LoadStateParam>();
        param->senderState = host_.ViewerState().weak_from_this();
        states->PushStateAsync<GameState::StateLogin>(param);
      }
      end();
    }));
    return;
  }
  auto* ui = dynamic_cast<IGameUI*>(viewer.Game());
  if (host_.IsStarEnd()) {
    UI::UI_Popup_Common_AB* done =
        ui ? ui->OpenPopupOnlyTitleNormal(TxtMgr::Get("State_Chapter_Viewer_Star")) : nullptr;
    // With no popup there is no answer to wait for, so the flag and the page are released here;
    // otherwise later taps would be ignored.
    if (!done) {
      end();
      host_.RestoreWebView();
      return;
    }
    done->onResult = platform::BindToOwner<UI::ePopupResult>(viewerRef, [this, end](UI::ePopupResult) {
      end();
      host_.RestoreWebView();
    });
    return;
  }
  UI::UI_Popup_Star* popup = ui ? ui->ShowUI<UI::UI_Popup_Star>() : nullptr;
  if (!popup) {
    end();
    host_.RestoreWebView();
    return;
  }
  popup->Set(TxtMgr::Get("Popup_Story_Rate"), "", UI::ePopupBtnType::YesOrNo);
  popup->SetButtonText(TxtMgr::Get("Btn_Story_Rate"), TxtMgr::Get("GoBack"));
  const int32_t chapterKey = host_.ChapterKey();
  popup->onResult =
      platform::BindToOwner<UI::ePopupResult>(viewerRef, [this, end, popup, chapterKey](UI::ePopupResult r) {
        if (r == UI::ePopupResult::No) {
          end();
          host_.RestoreWebView();
          return;
        }
        const float rate = popup->Value();
        StartOnViewer([this, rate, end, chapterKey] {
          return JobChapterStarredRateNetwork(rate, [this, end, chapterKey](bool ok) {
            end();
            // SetStarEnd acts on the chapter shown now, so a result for one the reader has left
            // must not mark the new one as rated.
            const bool sameChapter = host_.ChapterKey() == chapterKey;
            if (sameChapter) host_.SetStarEnd(ok);
            // On a failure the error popup brings the page back when it is answered.
            if (ok || !sameChapter) host_.RestoreWebView();
          });
        });
      });
}
