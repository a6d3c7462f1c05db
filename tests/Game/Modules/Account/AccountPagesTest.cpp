/*
 * Drives the title, account, settings and menu pages as a player would, against a server in the
 * same process. Each test opens a page or starts a flow, taps and types its way through, and then
 * compares the page, the player held by the client and what the server has. Faults set on the
 * network drop a request or replace the body of its answer, and they stay in force until they are
 * replaced or cleared. Flows that wait for the player are started without awaiting them, because
 * the test itself has to supply the taps.
 */
#include <gmock/gmock.h>

#include "Backend/Server.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Common/GenericDialogue/PageGenericDialogue.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Account/NetworkLogin.h"
#include "Game/Modules/Account/PagePlayerProfile.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"
#include "Game/Modules/MainMenu/PageMenu.h"
#include "Game/Modules/StartScene/PageStart.h"
#include "Platform/Http/InProcessHttp.h"
#include "Platform/Prefs/Prefs.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DStarMilestone.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

TEST(TitlePage, ComparesVersionsNumberByNumber) {
    // Compared as text, 1.10 would come before 1.9.
    EXPECT_TRUE(PageStart::MeetsMinVersion("1.10.0", "1.9.5"));
    EXPECT_TRUE(PageStart::MeetsMinVersion("1.2", "1.2"));
    // A missing number ranks below a zero, so 1.0 does not reach 1.0.0.
    EXPECT_FALSE(PageStart::MeetsMinVersion("1.0", "1.0.0"));
    // The minimum must have two to four numbers, none of them negative. Anything else throws
    // instead of letting a client through or keeping it out.
    for (const char* text : {"", "1", "1.x", "1.-2", "1.2.3.4.5"}) {
        EXPECT_THROW(PageStart::MeetsMinVersion("1.0", text), std::runtime_error) << text;
    }
}

class AccountPages : public GameTest {
protected:
    // Reads the player held by the client, which may differ from the server's until the next
    // fetch.
    static GenderType Gender() { return AccountManager::Instance().Player()->SGameUser().Gender; }

    void ChooseGender(const std::string& id) {
        game.Tap("Change Gender");
        game.Tap(id);
        game.Tap("Confirm");
        game.WaitUntilGone("PageGenderSelection");
        game.Settle();
    }

    /// Types the values into the rows of the form with that title and presses the button.
    void Submit(const std::string& title, const std::vector<std::string>& values, const std::string& button) {
        // Successive forms use the same page class, so only the title tells that the wanted one is
        // up. Looking for the page first could find the form before it.
        game.WaitForText(title);
        game.Settle();
        const auto form = game.WaitForPage<PageGenericInputDialogue>();
        for (size_t i = 0; i < values.size(); ++i) form->InputFieldViews().at(i)->InputField()->SetText(values[i]);
        game.Tap(button);
    }

    Ref<Slider> OpenSoundSlider() {
        PageOpening::OpenPage<PageAppSettingMenu>(PageLayer::Overlay);
        return game.WaitForPage<PageAppSettingMenu>()->GetNode()->Find("sound")->Find("volume")->GetComponent<Slider>();
    }
};

TEST_F(AccountPages, AGenderChangeHoldsOnlyOnceTheServerHasIt) {
    PageOpening::OpenSimpleZorvalaPage<PagePlayerProfile>(AccountManager::Instance().Player(), PageLayer::Overlay);
    ChooseGender("female");
    // Fetches the player again, so the gender compared below is what the server stored and not
    // just the client's own change.
    game.Await(APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }));
    EXPECT_EQ(Gender(), GenderType::Female);

    // The change never reaches the server, so the client must keep Female and log a single error.
    game.Network().Faults = [](const HttpRequest& request) {
        return HttpFault{.DropRequest = request.Url.find("gender") != std::string::npos};
    };
    ChooseGender("male");
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    EXPECT_EQ(Gender(), GenderType::Female);
}

TEST_F(AccountPages, ANewAccountsNameIsCheckedAndConfirmed) {
    const Task<NewAccountForm> questions = AccountManager::Instance().StartNewAccountFlow();
    const auto field = game.WaitForPage<PageGenericInputDialogue>()->InputFieldViews().front()->InputField();
    // Too short a name is stopped on the form, before the dialogue that asks to confirm it.
    field->SetText("x");
    game.Tap("Confirm");
    game.Settle();
    EXPECT_FALSE(game.IsOpen("PageGenericDialogue"));

    field->SetText("Robin");
    // The first press accepts the name and the second confirms it. The third, after the loop,
    // accepts the gender offered, which is Male as nothing was chosen.
    for (const char* next : {"PageGenericDialogue", "PageGenderSelection"}) {
        game.Tap("Confirm");
        game.WaitForPage(next);
    }
    game.Tap("Confirm");
    const NewAccountForm form = game.Await(questions);
    EXPECT_EQ(form.Name, "Robin");
    EXPECT_EQ(form.Gender, GenderType::Male);
}

TEST_F(AccountPages, ANodeListWithoutOurNodeFailsTheValidation) {
    game.Network().Faults = [](const HttpRequest& request) {
        if (request.Url.find("/node/state/") == std::string::npos) return HttpFault{};
        // The answer can be read and its list is simply empty, so the failure comes from looking
        // for our node and not from the request.
        return HttpFault{.Garble = [](HttpResponse& response) { response.Body = R"({"Reason":1,"Value":[]})"; }};
    };
    EXPECT_EQ(game.Await(MainCanvas()->NetworkLogin->ValidateClient()), ReasonCode::Failure);
}

// An answer that is not JSON counts as none, so the title page's flow goes on to its dialogue instead of ending.
TEST_F(AccountPages, AValidationAnswerThatIsNotJsonCountsAsNone) {
    game.Network().Faults = [](const HttpRequest& request) {
        if (!request.Url.ends_with("/validate")) return HttpFault{};
        return HttpFault{.Garble = [](HttpResponse& response) { response.Body = "<html>Busy</html>"; }};
    };
    // Starts as Ok so that an exception, which would leave it unchanged, also fails the last
    // check.
    ReasonCode reason = ReasonCode::Ok;
    EXPECT_NO_THROW(reason = game.Await(MainCanvas()->NetworkLogin->ValidateClient()));
    EXPECT_NE(reason, ReasonCode::Ok);
}

TEST_F(AccountPages, ARefusedClientIsToldWhyOnTheConsole) {
    game.Network().Faults = [](const HttpRequest& request) {
        if (!request.Url.ends_with("/validate")) return HttpFault{};
        return HttpFault{.Garble = [](HttpResponse& response) {
            response.Body = R"({"Reason":6,"Message":"This client is not known to the server."})";
        }};
    };
    // Drops the lines logged during start-up, so the one found below comes from this validation.
    game.ForgetLog();
    EXPECT_NE(game.Await(MainCanvas()->NetworkLogin->ValidateClient()), ReasonCode::Ok);
    EXPECT_THAT(game.Log().OtherLines(),
                testing::Contains(testing::HasSubstr("did not let this client in: This client is not known")));
}

TEST_F(AccountPages, ASignInRequestWithoutAnAnswerShowsItsEmptyMessage) {
    struct Case {
        std::string Lost, Choice, Title, Button;
    };
    // Each row names the request to lose, the button that leads to it, and the title and closing
    // button of the dialogue expected. Capitals in the titles count, as they differ between flows.
    const Case cases[] = {{"/Auth/email/login", "Login", "ERROR", "Back"},
                          {"/Auth/token/request", "New Account", "ERROR", "Close"},
                          {"/Auth/email/password/forgot", "Forget Password", "Error", "close"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Lost);
        // The address is copied into the handler, which the network keeps and calls later.
        game.Network().Faults = [lost = each.Lost](const HttpRequest& request) {
            return HttpFault{.DropRequest = request.Url.ends_with(lost)};
        };
        MainCanvas()->NetworkLogin->LoginEmailAsync({}).Forget();
        // With an address already typed in, New Account asks for its token at once, without
        // showing the sign-up form.
        Submit("EMAIL LOGIN", {"robin@example.com", "Acorn!2468"}, each.Choice);
        // This choice sends nothing by itself. Its request leaves from a second form, which asks
        // for the address.
        if (each.Choice == "Forget Password") Submit("FORGET PASSWORD", {"robin@example.com"}, "Send");

        const Ref<PageGenericDialogue> dialogue = game.WaitForPage<PageGenericDialogue>();
        EXPECT_EQ(dialogue->Data().Title, each.Title);
        EXPECT_EQ(dialogue->Data().Message, "");
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("got no response")));
        // Cleared before the dialogue is closed, so whatever the flow sends next is answered
        // again. Closing the pages gives the next case a fresh start.
        game.Network().Faults = nullptr;
        game.Tap(each.Button);
        game.WaitUntilGone("PageGenericDialogue");
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.Settle();
    }
}

// An answer that cannot be read is taken as no answer: the player is told, rather than left waiting for a word.
TEST_F(AccountPages, AnAccountChangeWhoseAnswerCannotBeReadShowsItsRejection) {
    struct Case {
        std::string Garbled, Title;
    };
    const Case cases[] = {{"/Auth/email/password/change", "Error"}, {"/Auth/email/change", "ERROR"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Garbled);
        game.Network().Faults = [garbled = each.Garbled](const HttpRequest& request) {
            if (!request.Url.ends_with(garbled)) return HttpFault{};
            return HttpFault{.Garble = [](HttpResponse& response) { response.Body = "<html>"; }};
        };
        NetworkLogin& login = *MainCanvas()->NetworkLogin;
        // The password form wants the old password and the new one twice, while binding an address
        // needs one row to reach its request.
        if (each.Garbled.ends_with("password/change")) {
            login.ChangeEmailPasswordAsync().Forget();
            Submit("CHANGE PASSWORD", {"Acorn!2468", "Birch!1357", "Birch!1357"}, "Change");
        } else {
            login.BindEmailAsync().Forget();
            Submit("Bind Email", {"robin@example.com"}, "Next");
        }

        const Ref<PageGenericDialogue> dialogue = game.WaitForPage<PageGenericDialogue>();
        EXPECT_EQ(dialogue->Data().Title, each.Title);
        EXPECT_EQ(dialogue->Data().Message, "");
        // How many errors are logged is left open here. They are only taken out of the log.
        game.TakeErrors();
        game.Network().Faults = nullptr;
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.Settle();
    }
}

TEST_F(AccountPages, TheSignUpsBackButtonsLeadToTheAddressAndFromThereToAnEmptyLogin) {
    std::vector<std::string> sent;
    // The handler changes nothing and merely records each address.
    game.Network().Faults = [&](const HttpRequest& request) {
        sent.push_back(request.Url);
        return HttpFault{};
    };
    std::optional<bool> told;
    // The callback tells whether the player signed in. It has to stay silent through all the steps
    // back and speak once the login itself is closed.
    MainCanvas()->NetworkLogin->LoginEmailAsync({[&](bool signedIn) { told = signedIn; }}).Forget();
    const auto addressShown = [&] {
        game.WaitForText("EMAIL SIGN UP");
        game.Settle();
        return game.WaitForPage<PageGenericInputDialogue>()->InputFieldViews().front()->InputValue();
    };

    game.WaitForText("EMAIL LOGIN");
    game.Tap("New Account");
    Submit("EMAIL SIGN UP", {"lark@example.com"}, "Next");
    game.WaitForText("VERIFY EMAIL");
    game.Tap("close");
    EXPECT_EQ(addressShown(), "lark@example.com");
    // Counted before pressing Next again, because returning to the address must lead to a fresh
    // letter and not to the old code.
    const size_t letters = game.Server().Outbox().size();
    game.Tap("Next");
    game.WaitForText("VERIFY EMAIL");
    EXPECT_EQ(game.Server().Outbox().size(), letters + 1) << "a new code for the address";
    // The newest letter carries the code that is now valid.
    Submit("VERIFY EMAIL", {game.Server().Outbox().back().Secret}, "Next");
    game.WaitForText("PASSWORD");
    game.Tap("close");
    EXPECT_EQ(addressShown(), "lark@example.com");

    game.Tap("close");
    game.WaitForText("EMAIL LOGIN");
    game.Settle();
    // The address typed for the sign-up must not leak into the login form.
    for (const auto& row : game.WaitForPage<PageGenericInputDialogue>()->InputFieldViews()) {
        EXPECT_EQ(row->InputValue(), "");
    }
    EXPECT_FALSE(told.has_value());
    // Only requests sent after this point count: closing the login reports false without asking
    // the server.
    sent.clear();
    game.Tap("close");
    game.WaitUntilGone("PageGenericInputDialogue");
    game.Settle();
    EXPECT_EQ(told, false);
    EXPECT_THAT(sent, testing::IsEmpty());
    // The handler refers to a list local to this test, so it must not outlive it.
    game.Network().Faults = nullptr;
}

// Achievements are only ever added or updated by a snapshot, so those kept from the last account would show as
// the next one's wherever its quest map is silent.
TEST_F(AccountPages, ALogoutForgetsTheAchievementsOfTheAccountThatLeft) {
    // Without achievements to begin with, the empty lists after the logout would prove nothing.
    ASSERT_FALSE(AchievementManager::Instance().GetDailyAchievements().empty());
    MainApp::Instance().Logout();
    game.WaitForPage("PageAccountLogin");
    EXPECT_TRUE(AchievementManager::Instance().GetDailyAchievements().empty());
    EXPECT_TRUE(AchievementManager::Instance().GetAllTimeAchievements().empty());
}

TEST_F(AccountPages, RetrievalSkipsAFailedPlayerFetchButNotForAnotherAccount) {
    game.Network().Faults = [](const HttpRequest& request) {
        return HttpFault{.DropRequest = request.Url.ends_with("/GameUser/self")};
    };
    std::vector<std::string> steps;
    int retrieved = 0;
    AccountManager::Instance().PlayerDataRetrievedEvt.Add([&] { ++retrieved; });
    const auto retrieve = [&] {
        steps.clear();
        return game.Await(AccountManager::Instance().StartRetrieveUserDataFlow(
            [&](const std::string& text, float) { steps.push_back(text); }));
    };

    // The player fetched at start-up is still held and belongs to this account, so the lost
    // request is passed over and the flow completes.
    EXPECT_TRUE(retrieve());
    EXPECT_EQ(steps.back(), "Completed");
    EXPECT_EQ(retrieved, 1);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("got no response")));

    // Signed in as someone else, the player held is not theirs.
    APIManager::Instance().SetLoginData(game.Server().CreateGuest("Other"));
    // The flow now ends at the fetch and raises no second event, so the count remains 1.
    EXPECT_FALSE(retrieve());
    EXPECT_EQ(steps.back(), "Retrieving Self");
    EXPECT_EQ(retrieved, 1);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("got no response")));
    game.Network().Faults = nullptr;
}

TEST_F(AccountPages, AnInputRowIsFilledBeforeItIsHandedItsDialogue) {
    const auto row = MakeRef<InputFieldParam>();
    row->DefaultValue = "Robin";
    std::vector<std::string> seen;
    row->ValueChangedEvt.Add([&](const Ref<InputFieldParam>& changed) {
        // The row's link to its dialogue tells when the change came: the default value is filled
        // in first, and the link is set afterwards.
        seen.push_back(changed->PageGenericInputDialogue ? "in its dialogue" : "not yet in a dialogue");
    });
    GenericInputDialogueParam param;
    param.Title = "Name";
    param.InputFieldParams = {row};
    MainApp::Instance().ShowGenericInputDialogue(param);
    const auto dialogue = game.WaitForPage<PageGenericInputDialogue>();
    game.Settle();
    // Exactly one change is expected, so linking the row to its dialogue must not announce the
    // value again.
    EXPECT_THAT(seen, testing::ElementsAre("not yet in a dialogue"));
    EXPECT_EQ(row->PageGenericInputDialogue.Lock(), dialogue);
    ASSERT_EQ(dialogue->InputFieldViews().size(), 1u);
    EXPECT_EQ(dialogue->InputFieldViews().front()->InputValue(), "Robin");
}

TEST_F(AccountPages, TheVolumeSurvivesARestart) {
    OpenSoundSlider()->SetValue(0.3f);
    // Entering the lobby anew makes the page and the audio take the volume from storage.
    game.EnterLobby();
    EXPECT_FLOAT_EQ(OpenSoundSlider()->Value(), 0.3f);
    // This slider governs the interface channel as well as the effects channel checked in the next
    // test.
    EXPECT_FLOAT_EQ(World::Get<Audio>().Volume(AudioChannel::Ui), 0.3f);
}

TEST_F(AccountPages, TheVolumeIsStoredWhileTheFingerIsStillOnTheSlider) {
    const Ref<Slider> slider = OpenSoundSlider();
    const Rect bar = slider->GetNode()->WorldRect();
    // A point three tenths along the bar, so that the press alone moves the slider away from full.
    const Vec2 point = {bar.Min.X + bar.Width() * 0.3f, bar.Center().Y};
    slider->OnPointerDown({.WorldPosition = point, .WorldPressPosition = point});
    // The stored volume is read with 1 as its default. A slider left at 1 would match even if
    // nothing had been stored.
    ASSERT_LT(slider->Value(), 1.f);
    EXPECT_FLOAT_EQ(World::Get<SealedPrefs>().GetFloat("SOUND_SFX_VOLUME", 1), slider->Value());
    EXPECT_FLOAT_EQ(World::Get<Audio>().Volume(AudioChannel::Sfx), slider->Value());
    slider->OnPointerUp({});
}

TEST_F(AccountPages, TheLockedDailyLoginLooksLikeTheOtherButtonsAndExplainsItsLock) {
    const auto stars = FeatureUnlockManager::GetMilestoneType(FeatureUnlockType::DailyLogin);
    // Puts the milestone far beyond the stars this account holds, so the feature is locked
    // whatever the table says.
    Database::SetValue(DStarMilestone::GetEntityByKeyStarMilestoneType(stars), "IStarCount", 1000000);
    ASSERT_FALSE(FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::DailyLogin));
    PageOpening::OpenPage<PageMenu>(PageLayer::Overlay);
    const Ref<Node> menu = game.WaitForPage<PageMenu>()->GetNode();
    // The button has to stay enabled although the feature is locked, since the tap is what brings
    // up the explanation.
    EXPECT_FALSE(menu->Find("daily")->GetComponent<ZorvalaButton>()->IsDisabled());
    game.Tap("daily");
    EXPECT_TRUE(menu->Find("dailyTooltip")->IsActiveInHierarchy());
    EXPECT_FALSE(game.IsOpen("PageDailyLogins"));
}

}  // namespace
}  // namespace Zorvala
