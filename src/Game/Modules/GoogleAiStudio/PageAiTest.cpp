/*
 * Lets the user drop a picture, pick one of four base species and fuse a pet from the two. A
 * dropped file is decoded and resized, and the resized picture serves both as preview and as input
 * of the fusion. The client and server routes run inside FuseAsync, which blocks input, shows
 * progress in the first label and turns errors into a status text. A route that succeeds ends in
 * ShowPetAsync, which keeps the new pet for the fight.
 */
#include "Game/Modules/GoogleAiStudio/PageAiTest.h"

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/PictureCodec.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/GoogleAiStudio/GoogleAiStudio.h"
#include "Game/Modules/GoogleAiStudio/PictureFusion.h"
#include "Game/Server/APIManager.h"
#include "Game/Util/MediaExtensions.h"
#include "Game/Util/TextureResizer.h"
#include "Schema/Wire/Features.h"

namespace Zorvala {
namespace {

constexpr int kPictureSide = 300;
constexpr int kFightStageId = 1;

}  // namespace

ZORVALA_COMPONENT(PageAiTest);

void PageAiTest::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", CloseButton);
    fields.Required("slimeButton", SlimeButton);
    fields.Required("dragonButton", DragonButton);
    fields.Required("foxButton", FoxButton);
    fields.Required("tigerButton", TigerButton);
    fields.Required("fuseButton", FuseButton);
    fields.Required("fightButton", FightButton);
    fields.Required("captureImageButton", CaptureImageButton);
    fields.Required("libraryButton", LibraryButton);
    fields.Required("previewImage", PreviewImage);
    fields.Required("dropHint", _dropHint);
    fields.Required("labels", Labels);
    fields.Required("reasons", Reasons);
    fields.Required("petViewHolder", PetViewHolder);
    fields.Required("petViewUi", PetViewUi);
}

void PageAiTest::TransitInStarted() {
    // Each capture takes the number before it is raised, so the buttons stand for species 1 to 4
    // in the order of SpeciesButtons. Select counts through the same array, and the two must agree
    // or the wrong button lights up.
    for (int index = 1; const auto& button : SpeciesButtons()) {
        button->OnClick(this, [this, species = index++] { Select(species); });
    }
    CloseButton->OnClick(this, &PageAiTest::ClosePage);
    FuseButton->OnClickAsync(this, &PageAiTest::FuseClicked);
    FightButton->OnClick(this, &PageAiTest::FightClicked);
    CaptureImageButton->OnClick(this, &PageAiTest::FromCapture);
    LibraryButton->OnClick(this, &PageAiTest::FromLibrary);
    World::Get<Input>().FileDroppedEvt.Add(this, &PageAiTest::OnFileDropped);
    ZorvalaPage::TransitInStarted();
}

void PageAiTest::Select(int index) {
    PetBase = index;
    for (int species = 1; const auto& button : SpeciesButtons()) button->SetSelected(species++ == index);
}

void PageAiTest::FromCapture() {
    MainApp::Log("From Capture");
}

void PageAiTest::FromLibrary() {
    MainApp::Log("From Library");
}

void PageAiTest::OnFileDropped(const std::string& path) {
    // A file that cannot be read goes to the decoder as empty text. When decoding fails, the
    // earlier preview stays and can still be fused.
    auto picture = World::Get<Assets>().Codec().Decode(Files::Read(path).value_or(""));
    if (!picture) return ShowStatus("That file is no PNG or JPEG picture.");
    SetPreview(std::move(*picture));
}

void PageAiTest::SetPreview(Picture picture) {
    MainApp::Log("SetPreview");
    ClearTextures();
    ClearLabels();
    _picture = picture;
    // FuseAsync passes on this resized copy, not the full picture, so changing kPictureSide
    // changes what is sent as well as what is shown.
    _resizedPicture = TextureResizer::FitTexture(std::move(picture), kPictureSide, kPictureSide);
    PreviewImage->SetSprite(Sprite::FromPicture(*_resizedPicture));
    PreviewImage->SetActive(true);
    _dropHint->SetActive(false);
}

Task<> PageAiTest::FuseClicked() {
    MainApp::Log("FuseClicked");
    return FuseAsync(&PageAiTest::FuseOnClientAsync);
}

Task<> PageAiTest::DoServerPetFuse() {
    MainApp::Log("DoServerPetFuse");
    return FuseAsync(&PageAiTest::FuseOnServerAsync);
}

Task<> PageAiTest::FuseAsync(Route route) {
    // Until a picture has been dropped there is nothing to fuse, and the click has no effect.
    if (!_resizedPicture) co_return;
    // The previous pet and its fight button go away first, so a fusion that fails leaves neither
    // on the screen.
    FightButton->SetActive(false);
    PetViewHolder->SetActive(false);
    ShowStatus("Generating");

    const ScopeGuard blocker = BlockInput();
    try {
        // The route gets its own copy of the picture, so replacing the preview while it waits does
        // not touch the one being sent.
        co_await (this->*route)(*_resizedPicture);
    } catch (const Cancelled&) {
        // Cancellation passes through to the caller, so it is not shown to the user as a failed
        // fusion.
        throw;
    } catch (const std::exception& error) {
        MainApp::LogWarning("PageAiTest", error.what());
        ShowStatus("Error. Please try again");
    }
}

Task<> PageAiTest::FuseOnClientAsync(Picture picture) {
    const std::string prompt = PictureFusion::Prompt();
    MainApp::Log(prompt);
    const std::string answer = co_await GoogleAiStudio::Instance().SendImageToGeminiAPI(std::move(picture), prompt);
    MainApp::Log(answer);
    const auto response = FromJson<PromptResponse>(answer);
    MainApp::Log(Format("PromptResponse [{0}]", ToJson(response)));

    const auto options = PictureFusion::ReadOptions(response);
    // The reasons appear before the pet is assembled. If Assemble then throws, the status text set
    // by FuseAsync clears them again.
    ShowOptions(options);
    co_await ShowPetAsync(PictureFusion::Assemble(PetBase, options));
}

Task<> PageAiTest::FuseOnServerAsync(Picture picture) {
    const std::string png = World::Get<Assets>().Codec().EncodePng(picture);
    // The lambda holds the base species and the Base64 text by value, so the call does not read
    // the page's members while it is under way.
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [base = PetBase, picture = Crypto::ToBase64(png)](APIManager& api) { return api.FusePetAsync(base, picture); },
        "DoServerPetFuse");
    // A refusal ends the route normally, so the server's own message stays visible instead of the
    // general error text of FuseAsync.
    if (!answer.IsOk()) co_return ShowStatus(answer.Message);

    const SPetFusionResult& result = answer.Value.value();
    ShowOptions(PictureFusion::ReadOptions(result.Response.value()));
    co_await ShowPetAsync(result.Data.value());
}

Task<> PageAiTest::ShowPetAsync(PetFusionData data) {
    MainApp::Log("petFusionData: " + ToJson(data.Props));
    _generatedPet = MakeRef<InstancePetFusion>(data);
    MainApp::Log(Format("star count {0}", data.BaseStar()));

    // The flag is shared with the callback, which may still fire after this coroutine has ended,
    // for instance when the page's lifetime cuts the wait short. A plain local would be gone by
    // then.
    const auto done = std::make_shared<bool>(false);
    PetViewUi->SetPet(_generatedPet, [done] { *done = true; });
    co_await WaitUntil([done] { return *done; }, Lifetime());
    PetViewHolder->SetActive(true);
    FightButton->SetActive(true);
}

void PageAiTest::ShowOptions(const std::vector<OptionReasonPair>& options) {
    // The shortest list sets the limit: 10 options with 8 labels and 8 reasons fill 8 rows, and
    // the last 2 options are not shown.
    for (size_t i = 0; i < std::min({options.size(), Labels.size(), Reasons.size()}); ++i) {
        Labels[i]->SetText(options[i].category + " : " + options[i].option);
        Reasons[i]->SetText(options[i].reason);
    }
}

void PageAiTest::ShowStatus(const std::string& status) {
    ClearLabels();
    // Needs at least one label, since front on an empty vector is undefined.
    Labels.front()->SetText(status);
}

void PageAiTest::ClearLabels() {
    for (const auto& label : Labels) label->SetText("");
    for (const auto& reason : Reasons) reason->SetText("");
}

void PageAiTest::ClearTextures() {
    _picture.reset();
    _resizedPicture.reset();
}

void PageAiTest::FightClicked() {
    // FuseAsync hides the button and ShowPetAsync brings it back after setting _generatedPet, so
    // the pet on display is the one that fights.
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(kFightStageId, InstanceMonster::FromPet(_generatedPet)));
}

}  // namespace Zorvala
