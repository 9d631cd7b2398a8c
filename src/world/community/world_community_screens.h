#pragma once

struct ScreenRegistration;

// The world's community: talk, replies, the mailbox, membership management, world creation and joining.
void RegisterWorldCommunityScreens(ScreenRegistration& registration);
