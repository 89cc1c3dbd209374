#pragma once
#include "platform/Ref.h"

namespace cardova {
class HistoryScreen;
}

namespace cardova::content {

struct MenuParts;
struct ProfileScreenParts;
struct TableScreenParts;

// Builds the history popup above the profile, opened by the profile's HISTORY
// button, and puts the recorder of the hand history on the table.
platform::Ref<HistoryScreen> addHistoryScreen(MenuParts& menu, TableScreenParts& table,
                                              const ProfileScreenParts& profile);

}  // namespace cardova::content
