#pragma once

struct ScreenRegistration;

// The older writing views that no screen opens: the upload tile is the one a pool is kept of.
void RegisterLegacyPanelViews(ScreenRegistration& registration);
