#pragma once

#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// The client of the generative-AI web service. Its base address and key are settings of `AppConfig`.
class GoogleAiStudio : public BaseManager<GoogleAiStudio> {
public:
    /// Gives the service's whole answer, or logs one error and gives the empty text. `picture` is a PNG file's bytes.
    Task<std::string> SendImageToGeminiAPI(std::string picture, std::string prompt);
    /// Throws unless the response reports success.
    Task<std::string> SendHTTPRequestAsync(std::string url, std::string jsonPayload);
    void Test(std::string picture, std::string prompt) { SendImageToGeminiAPI(picture, prompt).Forget(); }
};

}  // namespace Zorvala
