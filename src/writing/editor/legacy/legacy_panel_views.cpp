/*
 * Adds the upload cover unit's view to the template registry that the screen registration carries.
 */
#include "writing/editor/legacy/legacy_panel_views.h"

#include "app/views/page_templates.h"
#include "services/world/screen_registration.h"
#include "writing/editor/legacy/ui_contents_upload_cover_unit.h"

void RegisterLegacyPanelViews(ScreenRegistration& r) { AddBuiltView<UI::UI_Contents_Upload_Cover_Unit>(r.pages); }
