#include "Game/Common/Ui/VantorImage.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Render/PictureCodec.h"
#include "Engine/Ui/Image.h"
#include "Platform/Http/Http.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

/// Answers after a frame: with a picture 8 pixels square, an error page, or not at all.
struct PictureHost : Http {
    Task<HttpResponse> Send(HttpRequest request) override {
        // Counted before the wait and the possible throw, so failed requests count as well.
        ++Requests;
        co_await NextFrame();
        if (request.Url.ends_with("offline")) throw HttpError("No connection");
        // The body is a valid picture whatever the status, so a 404 is refused for its status and
        // not for its contents.
        co_return HttpResponse{Status, World::Get<Assets>().Codec().EncodePng(Picture(8, 8))};
    }

    int Status = 200;
    int Requests = 0;
};

class VantorImageTest : public TouchTest {
protected:
    VantorImageTest() { Open(R"(<VantorImage id="one"/><VantorImage id="two"/>)"); }

    Ref<Sprite> Shown(std::string_view id) const { return Get<Image>(id)->Sprite(); }

    // Members are set up before the constructor's body, so the host is in place when the layout
    // opens.
    PictureHost& _host = World::Provide<Http>(MakeRef<PictureHost>());
};

TEST_F(VantorImageTest, RequestsAreServedInOrderAndReleaseWhatTheyReplace) {
    const auto image = Get<VantorImage>("one");
    EXPECT_TRUE(image->SetAddressableImage("icon_gem").IsDone());

    // The download is still under way when the gold icon is asked for. The gem must stay visible
    // until the last request is through, and is unloaded once it has been replaced.
    image->SetUrlImage("http://host/a").Forget();
    const Task<> last = image->SetAddressableImage("icon_gold");
    EXPECT_EQ(Shown("one")->Address, "icon_gem");
    Await(last);
    EXPECT_EQ(Shown("one")->Address, "icon_gold");
    EXPECT_FALSE(World::Get<Assets>().IsLoaded("icon_gem"));

    image->SetSprite(nullptr).Forget();
    EXPECT_FALSE(Shown("one"));
    EXPECT_FALSE(World::Get<Assets>().IsLoaded("icon_gold"));
    // Loading the gold icon again after its release shows that clearing does not block later
    // requests.
    Await(image->SetAddressableImage("icon_gold"));
    EXPECT_EQ(Shown("one")->Address, "icon_gold");
}

TEST_F(VantorImageTest, ClearingAPictureLeavesTheImageSwitchedOffAsItWas) {
    const auto image = Get<VantorImage>("one");
    Await(image->SetAddressableImage("icon_gem"));
    // Switched off by hand while a picture is set; clearing must not switch it back on.
    Get<Image>("one")->SetEnabled(false);
    Await(image->SetSprite(nullptr));
    EXPECT_FALSE(Get<Image>("one")->IsEnabled());
    EXPECT_FALSE(Shown("one"));
}

TEST_F(VantorImageTest, ImagesShareOneDownloadAndADestroyedOneDropsIt) {
    // Holding the image keeps it readable after its node is destroyed, to check that the late
    // download did not reach it.
    const Ref<Image> dropped = Get<Image>("one");
    Get<VantorImage>("one")->SetUrlImage("http://host/a").Forget();
    // Asked for before the first answer is in, so both images wait for the same request.
    // Destroying the first must not cancel it for the second.
    const Task<> second = Get<VantorImage>("two")->SetUrlImage("http://host/a");
    NodeOf("one")->Destroy();
    Await(second);
    EXPECT_EQ(_host.Requests, 1);
    EXPECT_EQ(Shown("two")->Size, (Vec2{8, 8}));
    EXPECT_FALSE(dropped->Sprite());
}

TEST_F(VantorImageTest, AFailedDownloadKeepsThePictureAndIsNotRemembered) {
    const auto one = Get<VantorImage>("one");
    const auto two = Get<VantorImage>("two");
    one->SetAddressableImage("icon_gem").Forget();
    _host.Status = 404;
    // One connection error and one 404: both tasks finish, and the gem stays up after each.
    Await(one->SetUrlImage("http://host/offline"));
    Await(one->SetUrlImage("http://host/a"));
    EXPECT_EQ(Shown("one")->Address, "icon_gem");

    _host.Status = 200;
    Await(two->SetUrlImage("http://host/offline"));
    Await(two->SetUrlImage("http://host/a"));
    // Two addresses asked for twice make four requests. Had a failure been remembered, the second
    // image would have caused fewer and missed the picture that now arrives with status 200.
    EXPECT_EQ(_host.Requests, 4);
    EXPECT_TRUE(Shown("two"));
}

}  // namespace
}  // namespace Zorvala
