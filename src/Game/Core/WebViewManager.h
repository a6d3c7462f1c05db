#pragma once

#include <string>

#include "Platform/WebView/WebView.h"

namespace Zorvala {

/// Opens web pages over the game, each in a view of its own. An address that begins with "/" is on the gateway.
class WebViewManager {
public:
    /// Gets the view, the HTTP status and the address that was loaded.
    using OnPageFinished = Callback<void(Ref<WebView>, int, std::string)>;
    using OnShouldClose = Callback<void(Ref<WebView>)>;

    static Ref<WebView> OpenUrl(const std::string& url, OnPageFinished onPageFinished = {},
                                OnShouldClose onShouldClose = {});
    /// Ends when the player closes the view.
    static Task<> OpenUrlAsync(std::string url, OnPageFinished onPageFinished = {}, OnShouldClose onShouldClose = {});
    /// True when the page's first message allows the sign-in; false on any other, and when the player closes it.
    static Task<bool> OpenGoogleLogin(std::string url);
};

}  // namespace Zorvala
