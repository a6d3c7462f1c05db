/*
 * Opens each address in a freshly made view, and treats the destruction of that view as the end of
 * the visit. Both waiting forms build on OpenUrl and poll until their reference turns empty.
 */
#include "Game/Core/WebViewManager.h"

#include "Game/MainApp.h"

namespace Zorvala {

Ref<WebView> WebViewManager::OpenUrl(const std::string& url, OnPageFinished onPageFinished,
                                     OnShouldClose onShouldClose) {
    const Ref<WebView> view = Instantiate<WebView>("Widget/WebView");
    view->PageFinishedEvt.Add(std::move(onPageFinished));
    view->ShouldCloseEvt.Add(std::move(onShouldClose));
    // "/help" is appended to the gateway address, while a full address is loaded unchanged.
    view->Load(url.starts_with('/') ? MainApp::AppConfig()->GatewayURL + url : url);
    return view;
}

Task<> WebViewManager::OpenUrlAsync(std::string url, OnPageFinished onPageFinished, OnShouldClose onShouldClose) {
    const Ref<WebView> view = OpenUrl(url, onPageFinished, onShouldClose);
    co_await WaitUntil([&] { return !view; });
}

Task<bool> WebViewManager::OpenGoogleLogin(std::string url) {
    const Ref<WebView> view = OpenUrl(url, {}, [] { MainApp::Log("OnShouldClose"); });
    view->GetNode()->SetName("WebViewGoogleLogin");
    bool success = false;
    // The handler refers to locals of this coroutine, which stay alive because it waits until the
    // view is gone. Destroying the view here is what ends that wait; without a message, success
    // stays false.
    view->MessageReceivedEvt.Add([&](const WebView::Message& message) {
        MainApp::Log(Format("OnMessageReceived {0}", message.Path));
        MainApp::Log("Path " + message.Path);
        success = message.Path == "google_allow";
        view->GetNode()->Destroy();
    });
    co_await WaitUntil([&] { return !view; });
    co_return success;
}

}  // namespace Zorvala
