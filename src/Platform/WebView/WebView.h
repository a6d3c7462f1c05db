#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Platform/WebView/WebDocument.h"

namespace Zorvala {

class Clickable;
class ScrollView;
class Text;

/// Fetches a web page and shows its text and links over the game. It destroys itself when the player closes it.
class WebView : public Component {
public:
    /// What a page sends by linking to this scheme.
    static constexpr std::string_view kMessageScheme = "zorvala://";
    struct Message {
        std::string Path;
    };

    /// Only http and https. A page that cannot be had is replaced by a note that says so.
    void Load(std::string url) { LoadAsync(std::move(url)).Forget(); }

    void DeclareFields(Fields& fields) override;

    /// With the HTTP status and the address.
    Event<Ref<WebView>, int, std::string> PageFinishedEvt;
    Event<Ref<WebView>> ShouldCloseEvt;
    Event<Message> MessageReceivedEvt;

protected:
    void OnCreate() override;
    void OnRectChanged() override { FitPanel(); }

private:
    Task<> LoadAsync(std::string url);
    void Show(const WebDocument& document);
    /// A short page gets a panel as high as its text, a long one all the room there is and a scroll.
    void FitPanel();
    void Follow(const std::string& target);
    void Close();

    Ref<Text> _title;
    Ref<Node> _panel;
    Ref<ScrollView> _scroll;
    Ref<Clickable> _closeButton;
    Ref<Text> _paragraph, _heading, _link;
    std::vector<Ref<Text>> _blocks;
    std::string _url;
};

}  // namespace Zorvala
