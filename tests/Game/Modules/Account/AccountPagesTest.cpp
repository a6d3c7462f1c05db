#include <gmock/gmock.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Account/NetworkLogin.h"
#include "Game/Modules/Account/PagePlayerProfile.h"
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"
#include "Game/Modules/StartScene/PageStart.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

TEST(TitlePage, ComparesVersionsNumberByNumber) {
    EXPECT_TRUE(PageStart::MeetsMinVersion("1.10.0", "1.9.5"));
    EXPECT_TRUE(PageStart::MeetsMinVersion("1.2", "1.2"));
    EXPECT_FALSE(PageStart::MeetsMinVersion("1.0", "1.0.0"));
    for (const char* text : {"", "1", "1.x", "1.-2", "1.2.3.4.5"}) {
        EXPECT_THROW(PageStart::MeetsMinVersion("1.0", text), std::runtime_error) << text;
    }
}

class AccountPages : public GameTest {
protected:
    static GenderType Gender() { return AccountManager::Instance().Player()->SGameUser().Gender; }

    void ChooseGender(const std::string& id) {
        game.Tap("Change Gender");
        game.Tap(id);
        game.Tap("Confirm");
        game.WaitUntilGone("PageGenderSelection");
        game.Settle();
    }

    Ref<Slider> OpenSoundSlider() {
        PageOpening::OpenPage<PageAppSettingMenu>(PageLayer::Overlay);
        return game.WaitForPage<PageAppSettingMenu>()->GetNode()->Find("sound")->Find("volume")->GetComponent<Slider>();
    }
};

TEST_F(AccountPages, AGenderChangeHoldsOnlyOnceTheServerHasIt) {
    PageOpening::OpenSimpleZorvalaPage<PagePlayerProfile>(AccountManager::Instance().Player(), PageLayer::Overlay);
    ChooseGender("female");
    game.Await(APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }));
    EXPECT_EQ(Gender(), GenderType::Female);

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
    field->SetText("x");
    game.Tap("Confirm");
    game.Settle();
    EXPECT_FALSE(game.IsOpen("PageGenericDialogue"));

    field->SetText("Robin");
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
        return HttpFault{.Garble = [](HttpResponse& response) { response.Body = R"({"Reason":1,"Value":[]})"; }};
    };
    EXPECT_EQ(game.Await(MainCanvas()->NetworkLogin->ValidateClient()), ReasonCode::Failure);
}

TEST_F(AccountPages, ARefusedClientIsToldWhyOnTheConsole) {
    game.Network().Faults = [](const HttpRequest& request) {
        if (!request.Url.ends_with("/validate")) return HttpFault{};
        return HttpFault{.Garble = [](HttpResponse& response) {
            response.Body = R"({"Reason":6,"Message":"This client is not known to the server."})";
        }};
    };
    game.ForgetLog();
    EXPECT_NE(game.Await(MainCanvas()->NetworkLogin->ValidateClient()), ReasonCode::Ok);
    EXPECT_THAT(game.Log().OtherLines(),
                testing::Contains(testing::HasSubstr("did not let this client in: This client is not known")));
}

TEST_F(AccountPages, TheVolumeSurvivesARestart) {
    OpenSoundSlider()->SetValue(0.3f);
    game.EnterLobby();
    EXPECT_FLOAT_EQ(OpenSoundSlider()->Value(), 0.3f);
    EXPECT_FLOAT_EQ(World::Get<Audio>().Volume(AudioChannel::Ui), 0.3f);
}

}  // namespace
}  // namespace Zorvala
