#pragma once

#include "platform/scene/view_template.h"

// The older book views that no screen opens: the early new-book form, the binding pages and the book add page.
void RegisterLegacyBookViews(platform::TemplateRegistry& pages);
