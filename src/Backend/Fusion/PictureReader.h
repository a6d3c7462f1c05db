#pragma once

#include "Backend/Fusion/Picture.h"
#include "Schema/Wire/PromptResponse.h"

namespace Zorvala::Backend {

/// The word chosen for a picture in one category. Spelled as the client's prompt asks for it.
struct Keyword {
    std::string category;
    int categoryId = 0;
    std::string option;
    std::string reason;
    ZORVALA_JSON(category, categoryId, option, reason);
};

/// As much of a request to the generative service as the stand-in reads.
struct GenerateRequest {
    struct InlineData {
        std::string data;
        ZORVALA_JSON(data);
    };
    struct Piece {
        std::optional<InlineData> inline_data;
        ZORVALA_JSON(inline_data);
    };
    struct Turn {
        std::vector<Piece> parts;
        ZORVALA_JSON(parts);
    };

    std::vector<Turn> contents;
    ZORVALA_JSON(contents);
};

/// Stands in for the generative service: it describes a picture from its colours and proportions alone.
namespace PictureReader {

/// One keyword of the fusion tables for each category.
std::vector<Keyword> Describe(const Picture& picture);
PromptResponse AsAnswer(const std::vector<Keyword>& keywords);
PromptResponse Generate(const GenerateRequest& request);

}  // namespace PictureReader

}  // namespace Zorvala::Backend
