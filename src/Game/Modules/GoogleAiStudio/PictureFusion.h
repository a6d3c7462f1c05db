#pragma once

#include <string>
#include <vector>

#include "Schema/Wire/PetFusionData.h"
#include "Schema/Wire/PromptResponse.h"

namespace Zorvala {

/// The keyword that the model chose in one category, and why.
struct OptionReasonPair {
    int categoryId = 0;
    std::string option;
    std::string category;
    std::string reason;
    ZORVALA_JSON(categoryId, option, category, reason);
};

/// The keywords that the model may choose from in one category.
struct CategoryOptions {
    int categoryId = 0;
    std::string category;
    std::vector<std::string> options;
    ZORVALA_JSON(categoryId, category, options);
};

namespace JSONHelper {

/// The trimmed text, without the code fence that the model likes to put around JSON.
std::string RemoveMarkdownCodeBlocks(std::string_view jsonResponse);

}  // namespace JSONHelper

/// Fusion on the client: the question about a picture, and the pet that the model's answer makes.
namespace PictureFusion {

std::string Prompt();
/// Throws when the answer holds no list of options.
std::vector<OptionReasonPair> ReadOptions(const PromptResponse& response);
/// Throws when a category comes twice, or a drawn one is missing or has an unknown keyword.
PetFusionData Assemble(int petBase, const std::vector<OptionReasonPair>& options);

}  // namespace PictureFusion

}  // namespace Zorvala
