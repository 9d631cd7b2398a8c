#pragma once

namespace platform {
class TemplateRegistry;
}

// The templates of the common popups.
void RegisterPopupTemplates(platform::TemplateRegistry& templates);
