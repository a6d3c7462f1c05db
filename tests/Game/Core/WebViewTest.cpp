/*
 * Serves a short and a long page from memory and checks how the web view's panel takes its height
 * from the page. The HTTP service is provided before the view is made; each load is then given a
 * few frames before sizes are read.
 */
#include "Platform/WebView/WebView.h"

#include "Engine/Ui/ScrollView.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

class WebViewTest : public DisplayTest {
protected:
    WebViewTest() {
        World::Provide<Http>(MakeRef<InProcessHttp>([](const HttpRequest& request) {
            const int paragraphs = request.Url.ends_with("/long") ? 40 : 2;
            std::string body = "<title>Help</title>";
            for (int i = 0; i < paragraphs; ++i)
                body += "<p>A paragraph that runs over more than one line of the panel.</p>";
            return HttpResponse{.Body = body};
        }));
        _view = Instantiate<WebView>("Widget/WebView");
    }

    /// The panel's height and the room that it has, once the page has come.
    std::pair<float, float> OpenPage(const std::string& url) {
        _view->Load(url);
        Frames(3);
        const Ref<Node> panel = _view->GetNode()->Find("panel");
        return {panel->Size().Y, panel->Parent()->Size().Y};
    }

    Ref<WebView> _view;
};

TEST_F(WebViewTest, APanelIsAsHighAsItsPageUpToAllTheRoomThenItScrolls) {
    const auto [shortPanel, room] = OpenPage("http://help.test/short");
    EXPECT_LT(shortPanel, room / 2);
    const Ref<ScrollView> scroll = _view->GetNode()->GetComponentInChildren<ScrollView>();
    // Content as long as the viewport, give or take 1, means that there is nothing to scroll.
    EXPECT_NEAR(scroll->Content()->Size().Y, scroll->ViewportLength(), 1);

    const auto [longPanel, sameRoom] = OpenPage("http://help.test/long");
    // The long page would need more than the room there is, so the panel stops at exactly that
    // height and the rest is scrolled.
    EXPECT_EQ(longPanel, sameRoom);
    EXPECT_GT(scroll->Content()->Size().Y, scroll->ViewportLength() * 2);

    // Going back to the short page shows that the panel shrinks again and does not keep its
    // largest height.
    EXPECT_LT(OpenPage("http://help.test/short").first, room / 2);
}

}  // namespace
}  // namespace Zorvala
