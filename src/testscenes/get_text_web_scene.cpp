/*
 * Downloads a text once on start and puts either its body or an error text in the label.
 */
#include "testscenes/get_text_web_scene.h"

#include "net/pelko_network.h"
#include "net/web_request.h"
#include "platform/http/document_limits.h"

std::string GetTextWebTest::DefaultUrl() { return PelkoNetwork::Transaction::SERVER_ADDRESS + "/test/get_text.txt"; }

void GetTextWebTest::Start() {
  // The default is written back to url, so the address really used can be read afterwards.
  if (url.empty()) url = DefaultUrl();
  // Bound to this component: an answer arriving after it went reaches nobody.
  platform::AmbientOwner::Scope scope(Ref());
  WebRequest::Get(url, kTimeoutSeconds).Then([this](const WireResponse& response) {
    // Without a label the answer is dropped.
    if (!txtResult) return;
    txtResult->text = WebRequest::Failed(response, platform::kMaxConfigBytes)
                          ? WebRequest::ErrorText(response, platform::kMaxConfigBytes)
                          : response.body;
  });
}
