/*
 * Builds the letter page from a layout held here and plays it in the real game. The gallery entry
 * opens the page on the first letter, and the test runs that entry before it claims another
 * letter. The fixture has to supply the layout before either can open the page.
 */
#include "Dev/Scripts.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Layout/Layouts.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Support/GameTest.h"
#include "docs/PageLetter.h"

namespace Zorvala {
namespace {

// What would be content/pages/PageLetter.xml.
constexpr const char* kLayout = R"(
<PageLetter transition="PopIn" base="#dim" subject="#subject" claimButton="#claim" closeButton="#panel/close">
  <Dim id="dim"/>
  <Panel id="panel" title="Letter" fit="true">
    <Body id="subject" plain="true" anchor="fill-x"/>
    <Button id="claim" style="go" label="Claim"/>
  </Panel>
</PageLetter>
)";

ZORVALA_GALLERY(PageLetter) {
    PageManager::Instance().OpenPage<PageLetter>({.Mail = MailboxManager::Instance().GetMailbox().front()},
                                                 PageLayer::Overlay);
}

Task<> ReadAsync(Ref<InstanceMailbox> mail) {
    const PageHandle letter = PageManager::Instance().OpenPage<PageLetter>({.Mail = mail}, PageLayer::Overlay);
    // The task ends only when the page has gone, so a caller can tell from it that the letter was
    // closed.
    co_await PageManager::WaitUntilPageIsRemoved(letter);
}

class PageLetterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Assets& assets = World::Get<Assets>();
        // Replaces the source of all layouts, so every other address must still be passed on to
        // the assets.
        World::Get<Layouts>().SetSource([&assets](const std::string& address) -> std::optional<std::string> {
            if (address == "Page/PageLetter") return kLayout;
            return assets.Exists(address) ? assets.LoadBytes(address) : std::nullopt;
        });
    }
};

TEST_F(PageLetterTest, TheGuidesPageShowsALetterAndClaimsIt) {
    GalleryEntries().at("PageLetter")(game);
    game.WaitForText(MailboxManager::Instance().GetMailbox().front()->Title());
    game.Tap("close");
    game.WaitUntilGone("PageLetter");

    Ref<InstanceMailbox> unclaimed;
    for (const auto& mail : MailboxManager::Instance().GetMailbox()) {
        // Keeps the first unclaimed letter and passes over later ones.
        if (!mail->IsClaimed() && !unclaimed) unclaimed = mail;
    }
    // Stops here if all are claimed, before a null letter reaches the page.
    ASSERT_TRUE(unclaimed);
    const Task<> reading = ReadAsync(unclaimed);
    game.Tap("Claim");
    // The condition also acts: on each check it taps a collect or skip button that is showing, so
    // that nothing the claim brings up is left waiting for a tap.
    game.Until("the letter to close", [&] {
        for (const char* name : {"collect", "skip"}) {
            if (const Ref<Node> button = game.FindButton(name)) game.Tap(button);
        }
        return reading.IsDone();
    });
    EXPECT_TRUE(unclaimed->IsClaimed());
}

}  // namespace
}  // namespace Zorvala
