/*
 * Builds the world details view in two ways and passes Awake, Show and Hide on to Base.
 * BuildTemplate returns a detached object, while BuildUnder creates one beneath an existing
 * parent. The data setters, loaders and click handlers leave the view as it is, so its visible
 * state changes here through Base alone.
 */
#include "world/home/ui_contents_world_details.h"

namespace UI {

UI_Contents_World_Details::~UI_Contents_World_Details() = default;

void UI_Contents_World_Details::Initialize(IGame*) {}
void UI_Contents_World_Details::SetData(const WorldViewHomeStructure&, const std::vector<WorldTagStructure>*, int32_t,
                                        const std::string&, int32_t) {}
void UI_Contents_World_Details::Show() { Base::Show(); }
void UI_Contents_World_Details::Hide() { Base::Hide(); }
void UI_Contents_World_Details::SetBg(std::shared_ptr<platform::Sprite>) {}
void UI_Contents_World_Details::SetThemeColor(platform::Color) {}
// Gives null, so a caller has to check the result before using it as a texture.
std::shared_ptr<platform::Texture> UI_Contents_World_Details::CoverTexture() const { return nullptr; }
void UI_Contents_World_Details::Awake() { Base::Awake(); }
void UI_Contents_World_Details::OnDestroy() {}
void UI_Contents_World_Details::LoadCover(const std::string&) {}
void UI_Contents_World_Details::LoadContractLogo(const std::string&) {}
void UI_Contents_World_Details::ReturnCover() {}
void UI_Contents_World_Details::ReturnContractLogo() {}
void UI_Contents_World_Details::OnClickMemberCount() {}
void UI_Contents_World_Details::OnClickLevel() {}
void UI_Contents_World_Details::OnClickWriter() {}
void UI_Contents_World_Details::OnClickTag(int) {}
void UI_Contents_World_Details::OnClickInquiry() {}
void UI_Contents_World_Details::OnClickRestrictReason() {}

// The caller owns the returned root; the component goes with it and is reached through
// GetComponent.
std::unique_ptr<platform::GameObject> UI_Contents_World_Details::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Contents_World_Details>();
  return root;
}

// Returns a borrowed component pointer, or null without creating anything when there is no parent.
UI_Contents_World_Details* UI_Contents_World_Details::BuildUnder(platform::GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  return platform::GameObject::Create(std::move(name), parent)->AddComponent<UI_Contents_World_Details>();
}

}  // namespace UI
