/*
 * Writes the trace from two sources that share one stream. State changes, finished requests and
 * downloads, and text faults are written from inside their own notifications, while popups, toasts
 * and saved pictures are found by polling in EndOfFrame, so those come out later than events of
 * the same frame. The set of objects already shown is what keeps a popup that stays open from
 * being printed every frame.
 */
#include "tracer.h"

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_default.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_registry.h"
#include "app/views/ui_toast_message.h"
#include "content/texts/txt_mgr.h"
#include "net/ardeo_ai_transport.h"
#include "net/http_connector.h"
#include "net/web_request.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/dump_note.h"
#include "platform/scene/widgets.h"

Tracer::Tracer(std::function<GameManager*()> host, std::ostream& out) : host_(std::move(host)), out_(out) {
  platform::MessageBroker::Default().Receive<StateChangedMessage>(lifetime(), [this](const StateChangedMessage& m) {
    // Asked for at each message, not kept, since the host changes over a restart. Without a host
    // or a current state the class name is empty and the line ends after the state.
    GameManager* host = host_();
    std::string className =
        host && host->CurrentState() ? host->stateRegistry().ClassNameOf(*host->CurrentState()) : "";
    out_ << "state " << ToString(m.state) << " " << className << "\n";
    out_.flush();
  });
  HttpConnector::Instance().OnFinished().Subscribe(lifetime(), [this](const HttpConnector::Finished& f) {
    if (!f.failure.empty())
      out_ << "request " << f.path << " failed " << f.failure << "\n";
    else
      out_ << "request " << f.path << " " << f.status << " err=" << f.err << "\n";
    out_.flush();
  });
  TxtMgr::OnFault().Subscribe(lifetime(), [this](const TxtMgr::TextFault& f) {
    out_ << f.Line() << "\n";
    out_.flush();
  });
  ArdeoAITransport::OnFinished().Subscribe(lifetime(), [this](const ArdeoAITransport::Finished& f) {
    out_ << f.Line() << "\n";
    out_.flush();
  });
  WebRequest::OnFinished().Subscribe(lifetime(), [this](const WebRequest::Finished& f) {
    if (f.response.outcome != WireResponse::Outcome::Response)
      out_ << "download " << f.url << " failed " << platform::OutcomeName(f.response.outcome) << "\n";
    else
      out_ << "download " << f.url << " " << f.response.status << "\n";
    out_.flush();
  });
}

void Tracer::Scan(platform::GameObject* panel, const char* kind) {
  if (!panel) return;
  for (size_t i = 0; i < panel->childCount(); ++i) {
    platform::GameObject* child = panel->child(i);
    const bool active = child->activeInHierarchy();
    const bool wasShown = shown_.count(child) > 0;
    // Forgetting a hidden child lets the same object be reported again when it is next activated.
    if (!active) {
      if (wasShown) shown_.erase(child);
      continue;
    }
    if (wasShown) continue;
    if (auto* popup = child->GetComponent<UI::UI_Popup_Default>()) {
      // The title wins; the contents are used only when the title is absent or empty.
      std::string text = popup->Title() ? popup->Title()->text : "";
      if (text.empty() && popup->TxtContents()) text = popup->TxtContents()->text;
      out_ << kind << " " << child->name() << " " << text << "\n";
      shown_.insert(child);
    } else if (auto* toast = child->GetComponent<UI::UI_Toast_Message>()) {
      // A toast has two layouts: the single message when its object is on, else title and message
      // joined by a space.
      const bool single = toast->objSingleMessage && toast->objSingleMessage->activeSelf();
      std::string text =
          single ? toast->textSingleMessage->text : toast->textTitle->text + " " + toast->textMessage->text;
      out_ << "toast " << text << "\n";
      shown_.insert(child);
    }
  }
  out_.flush();
}

void Tracer::EndOfFrame() {
  // The index marks how far the list has been printed: with 2 reported and 3 saved, only entry 2
  // is written. This comes before the host check, so pictures are reported between scenes too.
  if (gallery_) {
    for (; galleryReported_ < gallery_->saved.size(); ++galleryReported_) {
      const platform::LocalGallery::SavedPicture& p = gallery_->saved[galleryReported_];
      out_ << "gallery " << p.album << "/" << p.file << " " << p.width << "x" << p.height << "\n";
    }
    out_.flush();
  }
  GameManager* host = host_();
  if (!host) return;
  const auto& panels = host->uiManager().panels();
  Scan(panels.popup, "popup");
  Scan(panels.top, "popup");
  // Forget objects that are gone so that a new one at the same address is seen.
  for (auto it = shown_.begin(); it != shown_.end();) {
    // Both panels feed the one set, so an entry goes only when neither holds it. The stored
    // pointer is compared, never read, as its object may be gone.
    bool found = false;
    for (auto* panel : {panels.popup, panels.top})
      for (size_t i = 0; panel && i < panel->childCount(); ++i)
        if (panel->child(i) == *it) found = true;
    it = found ? std::next(it) : shown_.erase(it);
  }
}

void DumpTree(const platform::GameObject& node, std::ostream& out, int depth) {
  // Two spaces a level, so depth 2 indents by 4. The flag is the node's own: a child can read "on"
  // under a parent that is "off".
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name() << " " << (node.activeSelf() ? "on" : "off");
  if (auto* text = node.GetComponent<platform::Text>(); text && !text->text.empty())
    out << " \"" << text->PrintableText() << "\"";
  for (size_t i = 0; i < node.componentCount(); ++i)
    if (auto* noted = dynamic_cast<const platform::DumpNoteSource*>(node.component(i)))
      out << " [" << noted->DumpNote() << "]";
  out << "\n";
  for (size_t i = 0; i < node.childCount(); ++i) DumpTree(*node.child(i), out, depth + 1);
}
