#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Render/Picture.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// The client of the generative-AI web service. Its base address and key are settings of `AppConfig`.
class GoogleAiStudio : public BaseManager<GoogleAiStudio> {
public:
    /// Sends the picture as PNG. Gives the service's whole answer, or logs one error and gives the empty text.
    Task<std::string> SendImageToGeminiAPI(Picture picture, std::string prompt);
    /// Throws unless the response reports success.
    Task<std::string> SendHTTPRequestAsync(std::string url, std::string jsonPayload);
    void Test(Picture picture, std::string prompt) { SendImageToGeminiAPI(std::move(picture), prompt).Forget(); }
};

}  // namespace Zorvala
