/*
 * Builds parameter records from literals and a few arguments, and queues the matching page or
 * starts the matching manager flow. Most functions go through the Open helpers, which use the
 * Overlay layer unless told otherwise and drop the page handle, so nothing here waits for a page.
 * Small builders make the resources, Reward pairs them with their conversions, and Collect passes
 * the finished list straight to PageCollectResource. That path skips
 * PageManager::ShowCollectResourcesAsync, so no chest is claimed and no rewards are combined on
 * the way.
 */
#include "Game/Core/PageShortcuts.h"
#include "Base/Format.h"

#include "Game/Common/Rewards/PageCollectMultiplePet.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectResourceQuick.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Core/PageManager.h"
#include "Game/DailyPages.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Battle/Pages/PageBattleCatchRetry.h"
#include "Game/Modules/Battle/Pages/PageBattleSimulator.h"
#include "Game/Modules/Collection/PageBossAppearAnimation.h"
#include "Game/Modules/FeatureUnlock/PageStageUnlock.h"
#include "Game/Modules/GoogleAiStudio/PageAiTest.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Modules/StarMilestone/PageStarQuestAnimation.h"
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"
#include "Game/Modules/Tutorial/Pages/PageFullscreenRobotDialogue.h"
#include "Game/Modules/Tutorial/Pages/PageIntroVideo.h"
#include "Game/Modules/Tutorial/TutorialManager.h"
#include "Game/Modules/Upgrade/PageGachaponUnlockAnim.h"
#include "Game/Modules/Upgrade/PageGachaponUpgradeAnimation.h"
#include "Game/Util/ListExtensions.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala::PageShortcuts {
namespace {

// Serves only to look up a chest icon in TestCollectResourceQuick; no chest with this id is
// claimed.
constexpr int kChestId = 1001;

template <class Page>
void Open() {
    PageManager::Instance().OpenPage<Page>(PageLayer::Overlay);
}

// The parameter type hangs on Page and cannot be deduced, so Page is always named in the call. In
// return, callers can pass a bare braced list with designated fields.
template <class Page>
void Open(typename Page::Param param, PageLayer layer = PageLayer::Overlay) {
    PageManager::Instance().OpenPage<Page>(std::move(param), layer);
}

// Only an empty text is replaced; a text of blanks is shown as it is.
std::string OrWelcome(const std::string& message) {
    return message.empty() ? "Welcome to the world of Zorvala! I'm your guide robot. Can you tell me your name?"
                           : message;
}

Ref<InstanceResource> Item(ItemType item, int quantity) {
    return InstanceResourceFactory::Create(ResourceType::Item, static_cast<int>(item), quantity);
}

Ref<InstanceResource> Gold(int quantity) {
    return Item(ItemType::Gold, quantity);
}

Ref<InstanceResource> Shields(int quantity) {
    return Item(ItemType::GachaponShield, quantity);
}

Ref<InstanceResource> Tickets(int quantity) {
    return Item(ItemType::ShopExchangeTicket, quantity);
}

// The quantity is the factory's third argument, and the second is fixed at 1: Pet(2, 5) calls
// CreatePet(2, 1, 5).
Ref<InstancePet> Pet(int petId, int quantity = 1) {
    return InstanceResourceFactory::CreatePet(petId, 1, quantity);
}

// The first resource is the one won, the second what it was converted into, and the third the part
// left unconverted. The last two may be null, which stands for a reward without conversion.
Ref<RewardDisplay> Reward(Ref<InstanceResource> resource, Ref<InstanceResource> converted = nullptr,
                          Ref<InstanceResource> unconverted = nullptr) {
    const auto reward = MakeRef<RewardDisplay>(std::move(resource), std::move(converted));
    reward->SetUnconvertedResource(std::move(unconverted));
    return reward;
}

void Collect(RewardDisplayList rewards, CollectResourceTitleType titleType = CollectResourceTitleType::None) {
    Open<PageCollectResource>({.Resources = std::move(rewards), .TitleType = titleType});
}

}  // namespace

void ShowRobotFullScreenDialogue(const std::string& message) {
    Open<PageFullscreenRobotDialogue>({.Message = OrWelcome(message)});
}

// Uses the System layer, which lies in front of Overlay, so the robot appears over the pages that
// the other shortcuts open. The position is passed on as given, without clamping.
void ShowRobotCompactDialogue(const std::string& message, float position) {
    PageCompactRobotDialogueParam param{.NormalisedVerticalPosition = position};
    param.Message = OrWelcome(message);
    Open<PageCompactRobotDialogue>(param, PageLayer::System);
}

// Asks for the closing and returns without waiting for the page to leave. Nothing happens when no
// such page is open.
void CloseRobotCompactDialogueAsync() {
    PageManager::Instance().ClosePage<PageCompactRobotDialogue>();
}

// Only the life count can be chosen. The rates and the step from level 2 to level 3 are fixed,
// whatever the player has really reached.
void PlayGachaponUpgradeAnimation(int lifeCount) {
    Open<PageGachaponUpgradeAnimation>({.LifeCount = lifeCount,
                                        .PetRateFrom = 0.2f,
                                        .PetRateTo = 0.4f,
                                        .GameRateFrom = 0.355f,
                                        .GameRateTo = 0.5025f,
                                        .LevelFrom = 2,
                                        .LevelTo = 3});
}

// OpenSimpleZorvalaPage wraps the bare id in the page's parameter record; closing by a click on
// the base stays off, as is its default.
void ShowGachaponUnlockAnimation(int gachaponId) {
    PageManager::Instance().OpenSimpleZorvalaPage<PageGachaponUnlockAnim>(gachaponId, PageLayer::Overlay);
}

void ShowDailyLogin() {
    ShowDaily();
}

void ShowStageUnlock() {
    Open<PageStageUnlock>();
}

void ShowPetCatchRetry(int petId) {
    // The handler closes the page whose model it is handed, not the lowest one of the class as
    // ClosePage<T> would.
    const auto close = [](const PageBattleCatchRetryParam::Model& model) { PageManager::Instance().ClosePage(model); };
    Open<PageBattleCatchRetry>({.ShowRetry = true, .OpponentPet = Pet(petId), .ExitClicked = close});
}

void PlayIntroVideo() {
    Open<PageIntroVideo>();
}

// Starts the tutorial through its manager, which decides what is shown; no page is opened from
// here.
void StartMilstoneTutorial(StarMilestoneType starMilestoneType) {
    TutorialManager::Instance().StartMilestoneTutorial(starMilestoneType);
}

void SimulateBattle() {
    Open<PageBattleSimulator>();
}

// The result goes to the log, not to a page.
void TestFormatNumber(int64_t number) {
    MainAppLog::Log(StringUtil::FormatNumber(number));
}

// Offers a pet and three kinds of item, so that both sorts of resource appear in one list. With
// maxSelection 2 the info line reads "Select up to 2". Confirming just closes the page, and the
// choice is not used.
void TestResourceSelection(int maxSelection, bool autoDeselect) {
    Open<PageResourceSelection>(
        {.Title = "Test",
         .Info = Format("Select up to {0}", maxSelection),
         .Resources = {Pet(1), Gold(1000), Item(ItemType::Gem, 300), Item(ItemType::GachaponToken, 10)},
         .MaxSelectionCount = maxSelection,
         .AutoDeselect = autoDeselect,
         .ConfirmCallback = [] { PageManager::Instance().ClosePage<PageResourceSelection>(); }});
}

void TestBossAppearAnimation(int petId) {
    PageManager::Instance().OpenSimpleZorvalaPage<PageBossAppearAnimation>(Pet(petId), PageLayer::Overlay);
}

void TestStarMilestoneAnimation(int from) {
    // The cached total has to be set before the presentation starts. This changes the state of the
    // real manager, not a copy, and the presentation then runs on by itself.
    AchievementManager::Instance().CacheStarTotal(from);
    AchievementManager::Instance().ShowCompletedStarMilestone().Forget();
}

// The quest comes from the achievement manager and so depends on the player's progress; only the
// starting count of 1 is made up.
void TestStarQuestAnimation() {
    Open<PageStarQuestAnimation>(
        {.StartStarCount = 1, .StarQuest = AchievementManager::Instance().GetLatestUnlockStarQuest()});
}

void TestFusePet() {
    Open<PageAiTest>();
}

void TestEventPage() {
    Open<PageEvent>();
}

// Newness is taken from ownership: a pet the player owns is shown as not new. OpenPetPage in the
// reward flow asks IsNew() instead. The id must be one for which the inventory has an entry.
void TestCollectPet(int petId) {
    Open<PageCollectPet>({.Pet = Pet(petId), .IsNew = !PetInventory::Instance().GetPet(petId)->Owned()});
}

void TestCollectFusionPet() {
    // Picks from the whole fusion inventory, so repeated calls can show different pets, both owned
    // and not owned.
    const auto fused = ListExtensions::RandomElement(PetFusionInventory::Instance().GetAll());
    if (fused) Open<PageCollectPet>({.Pet = MakeRef<InstancePet>(fused), .IsNew = !fused->Owned()});
}

// Pets 1, 3 and 5 carry a conversion into 100 gold while 2 and 4 carry none, so both kinds of
// entry alternate on one page.
void TestCollectMultiplePet() {
    Open<PageCollectMultiplePet>({.Resources = {Reward(Pet(1), Gold(100)), Reward(Pet(2)), Reward(Pet(3), Gold(100)),
                                                Reward(Pet(4)), Reward(Pet(5), Gold(100))}});
}

// The five entries of 2 shields are passed on separately, 10 shields in all. The real flow would
// send them through CombineRewardDisplays first.
void TestCollectResource() {
    Collect(RewardDisplay::FromResources(
        {Pet(1), Gold(100), Shields(2), Pet(5), Shields(2), Shields(2), Shields(2), Shields(2)}));
}

// Mixes one converted reward, the shields, with three plain ones.
void TestCollectResource2(CollectResourceTitleType titleType) {
    Collect({Reward(Pet(1)), Reward(Gold(100)), Reward(Shields(2), Tickets(2)), Reward(Pet(5))}, titleType);
}

// Here both rewards carry a conversion, one into gold and one into tickets.
void TestCollectResource3(CollectResourceTitleType titleType) {
    Collect({Reward(Pet(1), Gold(100)), Reward(Shields(2), Tickets(2))}, titleType);
}

// Covers partial conversion: of 5 pets 2 stay unconverted, and of 3 shields 1 does, with 2 tickets
// given for the rest in each case.
void TestCollectResource4(CollectResourceTitleType titleType) {
    Collect({Reward(Pet(2, 5), Tickets(2), Pet(2, 2)), Reward(Shields(3), Tickets(2), Shields(1))}, titleType);
}

void TestCollectResourceQuick() {
    // Made only for its icon, which fills the same field that OpenChestPage fills from a claimed
    // chest.
    const auto chest = InstanceResourceFactory::Create(ResourceType::Chest, kChestId, 1);
    Open<PageCollectResourceQuick>(
        {.Resources = RewardDisplay::FromResources({Gold(1000), Item(ItemType::GachaponToken, 20), Shields(2)}),
         .GachaponBall = GachaponBallData{.Icon340Address = chest->IconAddress340()}});
}

void TestCollectFrameEmblemBgAvatar(CollectResourceTitleType titleType) {
    // Each reward is a single piece without conversion, so the page shows the four cosmetic types
    // side by side.
    const auto one = [](ResourceType type, int id) { return Reward(InstanceResourceFactory::Create(type, id, 1)); };
    Collect({one(ResourceType::Avatar, 1), one(ResourceType::Frame, 2), one(ResourceType::Emblem, 2),
             one(ResourceType::Background, 3)},
            titleType);
}

}  // namespace Zorvala::PageShortcuts
