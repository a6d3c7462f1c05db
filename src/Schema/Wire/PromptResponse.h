#pragma once

#include "Schema/Wire/Json.h"

namespace Zorvala {

/// One piece of the generative service's answer.
struct Part {
    std::string text;
    ZORVALA_JSON(text);
};

/// The pieces of one candidate answer.
struct Content {
    std::vector<Part> parts;
    std::string role;
    ZORVALA_JSON(parts, role);
};

/// One answer that the generative service offers.
struct Candidate {
    std::optional<Content> content;
    std::string finishReason;
    double avgLogprobs = 0;
    ZORVALA_JSON(content, finishReason, avgLogprobs);
};

/// The tokens spent on one kind of input or output.
struct TokenDetail {
    std::string modality;
    int tokenCount = 0;
    ZORVALA_JSON(modality, tokenCount);
};

/// The tokens that one request cost.
struct UsageMetadata {
    int promptTokenCount = 0;
    int candidatesTokenCount = 0;
    int totalTokenCount = 0;
    std::vector<TokenDetail> promptTokensDetails;
    std::vector<TokenDetail> candidatesTokensDetails;
    ZORVALA_JSON(promptTokenCount, candidatesTokenCount, totalTokenCount, promptTokensDetails, candidatesTokensDetails);
};

/// The generative service's whole answer. The members are spelled as that service spells them.
struct PromptResponse {
    std::vector<Candidate> candidates;
    std::optional<UsageMetadata> usageMetadata;
    std::string modelVersion;
    ZORVALA_JSON(candidates, usageMetadata, modelVersion);
};

}  // namespace Zorvala
