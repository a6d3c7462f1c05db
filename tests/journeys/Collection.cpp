/*
 * Drives three parts of pet collecting by touch and compares the client's holdings with the back
 * end: claiming and browsing albums, growing single pets, and fusing a pet from a picture. Every
 * journey starts from a fresh lobby, notes the counts it needs before it acts, and then expects an
 * exact difference. The small helpers wait for a page or message before they tap, because a tap
 * names a button and not the page it belongs to. Pages that lie on top of each other are therefore
 * closed from the top down.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Common/Views/ZorvalaResourceIconGridListView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Collection/Grids/PetAlbumGridListView.h"
#include "Game/Modules/Collection/PagePetCodex.h"
#include "Game/Modules/Fusion/PagePetFusion.h"
#include "Game/Modules/PetGrowth/PagePetDetail.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetAlbum.h"

#include <fstream>

namespace Zorvala {
namespace {

// Asks the client's own resource manager, so a check with it shows that the game has taken in a
// change; ServerCount is used where the back end's figure matters.
int64_t Held(ResourceType type, int id) {
    return ZorvalaResourceManager::Instance().GetResourceQuantity(type, id);
}

// Opens the page directly instead of through the lobby, with the pet as the only entry of its
// list. Returns once the page is there, so the caller may tap at once.
void OpenDetail(Driver& game, int petId, bool fuseMode = false) {
    const Ref<InstancePet> pet = PetInventory::Instance().GetPet(petId);
    PageOpening::OpenSimpleZorvalaPage<PagePetDetail>({pet, {pet}, fuseMode}, PageLayer::Overlay);
    game.WaitForPage<PagePetDetail>();
}

// Waiting for the message first ties the tap to this dialogue; "Okay" alone could belong to
// another one.
void Acknowledge(Driver& game, const std::string& message) {
    game.WaitForText(message);
    game.Tap("Okay");
    game.Settle();
}

// The wait before the tap makes sure that "close" is meant for this page, and the wait after it
// fails the journey if some other page was closed instead.
void Close(Driver& game, const std::string& page) {
    game.WaitForPage(page);
    game.Settle();
    game.Tap("close");
    game.WaitUntilGone(page);
}

// The stream is a temporary and closes at the end of its statement, so the bytes are on disk
// before the game is told of the file. A second drop overwrites the first under the same name.
void Drop(Driver& game, const std::string& bytes) {
    const auto path = game.DataDirectory() / "dropped.png";
    std::ofstream(path, std::ios::binary) << bytes;
    game.DropFile(path);
}

}  // namespace

ZORVALA_JOURNEY(Collection, "collection") {
    game.EnterLobby();
    const auto albums = AchievementManager::Instance().GetClaimablePetAlbums(PetAlbumType::Gachapon);
    game.Expect(std::ranges::count(albums, 2, [](const auto& each) { return each->DPetAlbum()->IAlbumId(); }) == 1,
                "a completed album");
    // The expected total has to be worked out before the codex opens, because opening it claims
    // the albums. With 50 gems held and two albums giving 10 each, the back end must end at 70.
    // Rewards other than gems are left out of the sum.
    int64_t gems = ServerCount(game, ItemType::Gem);
    for (const auto& album : albums) {
        for (const auto& reward : album->Rewards()) {
            if (reward->ResourceType() == ResourceType::Item && reward->TypeId() == static_cast<int>(ItemType::Gem))
                gems += reward->Quantity();
        }
    }

    // The history may already hold cheers from entering the lobby, so the count before the tap is
    // the one to compare with.
    const auto cheers = [] { return std::ranges::count(World::Get<Audio>().History(), "sfx_cheer"); };
    const auto cheered = cheers();
    game.Tap("collection");
    const auto codex = game.WaitForPage<PagePetCodex>();
    // Polls the album objects fetched before the tap, so the wait ends only when the claim is
    // marked on those same objects.
    game.Until("the machines' albums to be claimed",
               [&] { return std::ranges::all_of(albums, [](const auto& album) { return album->Claimed(); }); });
    game.Settle();
    game.Expect(cheers() <= cheered, "the claims without a cheer");
    game.Expect(ServerCount(game, ItemType::Gem) == gems, "the albums' gems");
    // The pet's detail opens over the album, hence the order of the two closes.
    game.Tap(codex->GetAlbumGridListItemView(2)->Button->GetNode());
    game.Tap("pet");
    Close(game, "PagePetDetailLite");
    Close(game, "PagePetAlbum");

    // This album is still locked: the tap has to bring up a dialogue with the reason instead of
    // the album.
    game.Tap(codex->GetAlbumGridListItemView(9)->Button->GetNode());
    game.WaitForText("will be unlocked after clearing final boss fight on");
    Close(game, "PageGenericDialogue");

    game.Tap("Fused");
    game.Seconds(0.3f);
    game.Shot("fused-groups");
    game.Tap("group");
    game.Tap("fusedPet");
    Close(game, "PagePetFusionDetailLite");
    Close(game, "PagePetFusionCollection");

    game.Tap("All Pets");
    game.Tap("Recipes");
    game.Tap("recipe");
    game.WaitForPage<PagePetDetailLite>();
    game.Shot("recipe-pet");
    Close(game, "PagePetDetailLite");
    Close(game, "PagePetCollection");
    Close(game, "PagePetCodex");
    ExpectHudInStep(game);
}

ZORVALA_JOURNEY(Growth, "growth") {
    game.EnterLobby();
    // The same list goes to the page, so its front and back are the ends between which "previous"
    // and "next" must wrap around.
    const auto pets = PetInventory::Instance().GetAll();
    PageOpening::OpenSimpleZorvalaPage<PagePetDetail>({pets.front(), pets}, PageLayer::Overlay);
    const auto browser = game.WaitForPage<PagePetDetail>();
    game.Tap("previous");
    game.Expect(browser->ShownPet() == pets.back(), "the last pet before the first");
    game.Tap("next");
    game.Expect(browser->ShownPet() == pets.front(), "the first pet after the last");
    Close(game, "PagePetDetail");

    // Read before evolving, since the evolution uses up pet 6 and the check below needs to know
    // which form to expect.
    const int nextForm = PetInventory::Instance().GetPet(6)->DPet()->IEvolvePetId();
    OpenDetail(game, 6);
    game.Tap("evolve");
    game.Tap("confirmEvolve");
    Acknowledge(game, "Pet successfully evolved");
    // Counts over the whole history, so the sound must not have been played at any time since the
    // history began.
    game.Expect(std::ranges::count(World::Get<Audio>().History(), "sfx_evolve") == 0,
                "no sound of the evolution's own");
    const auto detail = game.WaitForPage<PagePetDetail>();
    game.Expect(detail->ShownPet()->PetId() == nextForm && Held(ResourceType::Pet, 6) == 0,
                "the next form in the old one's place");
    // The page stays open after an evolution and now shows the new form, so this upgrade goes to
    // that form. The shown pet is asked for anew at each poll.
    game.Tap("upgrade");
    game.Until("the next level", [&] { return detail->ShownPet()->CurrentLevel() == 2; });
    game.Expect(std::ranges::count(World::Get<Audio>().History(), "sfx_level_up") == 0,
                "no sound of the level-up's own");
    game.Shot("evolved");
    Close(game, "PagePetDetail");

    // Taken before the transmutation, which must add exactly one: with 3 essences held, 4 are
    // expected afterwards. Unlike an evolution, it also has to close the detail page, as there is
    // no pet left to show.
    const int64_t essences = Held(ResourceType::PetEssence, 1);
    OpenDetail(game, 1);
    game.Tap("transmute");
    game.Tap("confirmTransmute");
    Acknowledge(game, "Pet successfully transmuted");
    game.Expect(std::ranges::count(World::Get<Audio>().History(), "sfx_convert") == 0,
                "no sound of the transmutation's own");
    game.Expect(!game.IsOpen("PagePetDetail") && Held(ResourceType::PetEssence, 1) == essences + 1,
                "an essence for the pet");

    // Staged before the page opens, so that it comes up in fuse mode with the materials already
    // held.
    Stage(game, [](Backend::Play& play) { Backend::Staging::Give(play, "1:1:100000|5:1:2|4:1:5"); });
    OpenDetail(game, 21, true);
    game.WaitForText("Owned: ");
    game.Seconds(0.3f);
    game.Shot("materials");
    game.Tap("fuse");
    game.Tap("confirmFuse");
    Acknowledge(game, "Pet successfully fused");
    game.Expect(PetInventory::Instance().GetPet(21)->Owned(), "the recipe's pet");
}

ZORVALA_JOURNEY(Fusion, "fusion") {
    game.EnterLobby();
    Stage(game, [](Backend::Play& play) { Backend::Staging::Give(play, "1:1:100000|1:12:10|5:1:1"); });
    // Both counts are taken after the staging; otherwise the grant itself would show up in the
    // differences checked below.
    const size_t fused = PetFusionInventory::Instance().GetAll().size();
    const int64_t tokens = ServerCount(game, ItemType::PetFusionToken);
    PageOpening::OpenPage<PagePetFusion>(PageLayer::Dialogue);
    game.WaitForPage<PagePetFusion>();

    // A file that is no picture has to be refused with a message, and the page must still accept a
    // proper one afterwards. The dialogue is acknowledged first so that it does not cover the
    // page.
    Drop(game, "no picture");
    Acknowledge(game, "not a PNG or JPEG");
    // A plain one-coloured picture, encoded with the game's own codec, spares the journey a
    // picture file of its own.
    Picture photo(600, 300);
    std::ranges::fill(photo.Pixels, 220);
    Drop(game, World::Get<Assets>().Codec().EncodePng(photo));
    game.Tap("essence");
    const auto picker = game.WaitForPage<PageResourceSelection>();
    // The lookup gives a card only while it is visible, so the essence has to be in view when the
    // picker opens; the journey does not scroll to it.
    game.Tap(picker->GetResourceRectIfVisible(ResourceType::PetEssence, 1)->Button->GetNode());
    game.Tap("Confirm");
    game.Tap("fuse");
    game.Until("the fused pet", [&] { return PetFusionInventory::Instance().GetAll().size() == fused + 1; });
    game.Settle();
    game.Shot("revealed");
    // One fusion costs two tokens: from 10 tokens, 8 must be left. A fusion charged twice would
    // leave 6.
    game.Expect(ServerCount(game, ItemType::PetFusionToken) == tokens - 2, "one fusion paid for");

    game.Tap("collectFused");
    game.Expect(game.WaitForPage<PageCollectPet>()->Data().IsNew, "a new pet");
    game.Tap("collect");
    game.WaitUntilGone("PageCollectPet");
}

}  // namespace Zorvala
