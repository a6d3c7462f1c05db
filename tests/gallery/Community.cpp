/*
 * Shows the social and profile pages, most of them through a small helper that puts a page on the
 * overlay layer. The community page is reached by a tap in the running game instead, and the
 * achievement group and the profile are opened with data of the current player.
 */
#include "Base/Text.h"
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Community/Editors/ProfileEditors.h"
#include "Game/Modules/Community/PageAchievementCategoryGroup.h"
#include "Game/Modules/Community/PageFriends.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/PageProfileLite.h"

namespace Zorvala {
namespace {

// Fits only pages that open without a parameter, as nothing but the layer is passed.
template <class T>
void Open() {
    PageOpening::OpenPage<T>(PageLayer::Overlay);
}

}  // namespace

ZORVALA_GALLERY(PageCommunity) {
    game.Tap("social");
}
ZORVALA_GALLERY(PageFriends) {
    Open<PageFriends>();
}
ZORVALA_GALLERY(PageProfileLite) {
    Open<PageProfileLite>();
}
ZORVALA_GALLERY(PageAvatarSelection) {
    Open<PageAvatarSelection>();
}
ZORVALA_GALLERY(PageBackgroundSelection) {
    Open<PageBackgroundSelection>();
}
ZORVALA_GALLERY(PageEmblemSelection) {
    Open<PageEmblemSelection>();
}
ZORVALA_GALLERY(PageShowcaseSelection) {
    Open<PageShowcaseSelection>();
}

// As the player's own profile opens it, with the player's progress.
ZORVALA_GALLERY(PageAchievementCategoryGroup) {
    const auto group =
        MakeRef<AchievementCategoryGroup>(AchievementCategoryGroupKey{AchievementCategory::GachaponRoll});
    // The new group knows only its category, so the player's quests are copied in before the page
    // opens. Quests are keyed by text, and a key that does not parse as a number is skipped.
    for (const auto& [idText, quest] : AccountManager::Instance().PlayerProfile()->Quests()) {
        if (const auto id = ParseInt(idText)) group->SetUserQuest(*id, quest);
    }
    PageOpening::OpenSimpleZorvalaPage<PageAchievementCategoryGroup>(group, PageLayer::Overlay);
}
ZORVALA_GALLERY(PageProfile) {
    PageOpening::OpenSimpleZorvalaPage<PageProfile>({.Uid = game.PlayerUid(), .CheckAutoClaim = false},
                                                    PageLayer::Overlay);
}

}  // namespace Zorvala
