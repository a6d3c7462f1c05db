/*
 * Asks the generative service about a picture: encodes it as PNG, wraps it with the prompt in a
 * JSON body and posts that. SendHTTPRequestAsync turns a failed send and a refusal alike into an
 * HttpError, which SendImageToGeminiAPI logs and answers with empty text.
 */
#include "Game/Modules/GoogleAiStudio/GoogleAiStudio.h"

#include "Base/Crypto.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/MainApp.h"
#include "Platform/Http/Http.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {
namespace {

constexpr const char* kGeneratePath = "/v1beta/models/gemini-1.5-flash:generateContent?key=";

std::string RequestBody(const std::string& png, const std::string& prompt) {
    // ToJson supplies the quotes and escapes of the prompt, so the template has none around it.
    // Base64 text needs no escaping and is quoted by the template.
    return R"({"contents":[{"parts":[{"text":)" + ToJson(prompt) +
           R"(},{"inline_data":{"mime_type":"image/jpeg","data":")" + Crypto::ToBase64(png) + R"("}}]}]})";
}

}  // namespace

Task<std::string> GoogleAiStudio::SendImageToGeminiAPI(Picture picture, std::string prompt) {
    const std::string png = World::Get<Assets>().Codec().EncodePng(picture);
    if (png.empty()) {
        MainApp::LogError("Error: The picture could not be encoded as PNG");
        co_return "";
    }
    const std::string url =
        MainApp::AppConfig()->AiServiceUrl + kGeneratePath + PercentEncode(MainApp::AppConfig()->GoogleApiKey);
    try {
        // Awaited inside the try, so that the HttpError thrown by SendHTTPRequestAsync lands in
        // this catch.
        co_return co_await SendHTTPRequestAsync(url, RequestBody(png, prompt));
    } catch (const HttpError& error) {
        MainApp::LogError(std::string("Error: ") + error.what());
        co_return "";
    }
}

Task<std::string> GoogleAiStudio::SendHTTPRequestAsync(std::string url, std::string jsonPayload) {
    // Status 0 stands until a response arrives, so a failed send reaches the success check below
    // as a failure.
    HttpResponse response{.Status = 0};
    try {
        response = co_await World::Get<Http>().Send({"POST", url, {{"Content-Type", "application/json"}}, jsonPayload});
    } catch (const HttpError&) {
        // Reported below, like a refusal without a status message.
    }
    if (!response.IsSuccess()) throw HttpError("Request failed: " + response.StatusMessage);
    co_return response.Body;
}

}  // namespace Zorvala
