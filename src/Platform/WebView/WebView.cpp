/*
 * Loads a page, shows it as a column of cloned texts, and fits the panel around them. A load puts
 * up a note first, waits for the response, and then replaces the note with the page or an apology.
 * Clicking a link leads through Follow either to another load or to a message for the game. The
 * current address decides which of several overlapping loads may still show its result, and is
 * also the base for relative links.
 */
#include "Platform/WebView/WebView.h"

#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Platform/Http/Http.h"

namespace Zorvala {
namespace {

using Kind = WebDocument::Block::Kind;

/// Less than this is a rounding error, over which the panel and its scroll would never come to rest.
constexpr float kSizeTolerance = 0.01f;

WebDocument Note(std::string title, std::string text) {
    return {std::move(title), {{Kind::Paragraph, std::move(text)}}};
}

std::string Resolve(const std::string& base, const std::string& target) {
    if (target.find("://") != target.npos) return target;
    const size_t hostEnd = base.find('/', base.find("://") + 3);
    if (target.starts_with('/')) return base.substr(0, hostEnd) + target;
    return base.substr(0, hostEnd == base.npos ? hostEnd : base.rfind('/')) + "/" + target;
}

}  // namespace

ZORVALA_COMPONENT(WebView);

void WebView::DeclareFields(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("panel", _panel);
    fields.Required("scroll", _scroll);
    fields.Required("closeButton", _closeButton);
    fields.Required("paragraph", _paragraph);
    fields.Required("heading", _heading);
    fields.Required("link", _link);
}

void WebView::OnCreate() {
    _closeButton->ClickedEvt.Add(this, &WebView::Close);
}

Task<> WebView::LoadAsync(std::string url) {
    // Marks this load as the latest, which is checked after the wait.
    _url = url;
    Show(Note("Loading", "One moment, please..."));
    std::optional<HttpResponse> response;
    try {
        if (IsWebAddress(url)) response = co_await World::Get<Http>().Send({.Url = url});
    } catch (const HttpError&) {
        // The note below says so.
    }
    // During the wait the view may have been closed, or a load of another address may have begun,
    // whose page this one must not overwrite.
    if (IsDestroyed() || _url != url) co_return;

    const bool arrived = response && response->IsSuccess();
    Show(arrived ? WebDocument::Parse(response->Body) : Note("Sorry", "This page could not be loaded."));
    // An error status such as 404 shows the apology and is still reported; a request that got no
    // response at all is not.
    if (response) PageFinishedEvt(this, response->Status, url);
}

void WebView::Show(const WebDocument& document) {
    for (const Ref<Text>& old : std::exchange(_blocks, {})) old->GetNode()->Destroy();
    _title->SetText(document.Title);
    for (const WebDocument::Block& block : document.Blocks) {
        // Nothing has been shown yet, so a heading that merely repeats the title above it is left
        // out.
        if (_blocks.empty() && block.Text == document.Title) continue;
        const Ref<Text>& look = block.Type == Kind::Heading ? _heading : block.Type == Kind::Link ? _link : _paragraph;
        const Ref<Text>& text = _blocks.emplace_back(Clone(look, look->GetNode()->Parent()));
        text->SetText(block.Text);
        if (const auto link = text->GetComponent<Clickable>()) {
            // The target is copied into the handler, since the document may be gone by the time of
            // the click.
            link->ClickedEvt.Add(this, [this, target = block.Target] { Follow(target); });
        }
    }
    _scroll->SetOffset(0);
    FitPanel();
}

void WebView::FitPanel() {
    if (!_panel || !_scroll->Content()) return;
    // The sizes read below must already include the texts that have just been set.
    LayoutGroup::RebuildAll();
    // The frame is what the panel needs besides the scrolled text. With a panel of 500 and a
    // viewport of 400 it is 100, so a text of 250 asks for 350, and one of 2000 gets all the room
    // there is.
    const float frame = _panel->Size().Y - _scroll->ViewportLength();
    const float room = _panel->Parent()->Size().Y;
    const float height = std::min(room, frame + _scroll->Content()->Size().Y);
    if (std::abs(height - _panel->Size().Y) > kSizeTolerance) _panel->SetSize({_panel->Size().X, height});
}

void WebView::Follow(const std::string& target) {
    if (!target.starts_with(kMessageScheme)) return Load(Resolve(_url, target));
    const std::string message = target.substr(kMessageScheme.size());
    MessageReceivedEvt({message.substr(0, message.find('?'))});
}

void WebView::Close() {
    // Listeners are told before the node is destroyed, so they still receive a live view.
    ShouldCloseEvt(this);
    GetNode()->Destroy();
}

}  // namespace Zorvala
