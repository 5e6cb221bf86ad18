#pragma once
#include "platform/Engine.h"

namespace trevolo {

inline constexpr const char* kStoreNoticeName = "StoreNotice";

// Says once, at the foot of the menu, that statistics and preferences are not being saved.
// Called when the menu is built and when a store first fails; anywhere but the menu the
// notice waits for the next menu.
void showStoreNoticeIfDue(Engine& engine);

}  // namespace trevolo
