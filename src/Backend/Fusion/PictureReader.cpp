/*
 * A picture is put into words by fixed thresholds on its measurements. The first inline picture of
 * the request is measured, one word is chosen for each of five categories, and the list goes back
 * as JSON in a single candidate. Color, habitat and element come from one shared tone and so agree
 * with each other; mood and shape are judged on their own.
 */
#include "Backend/Fusion/PictureReader.h"

#include <fmt/format.h>

#include "Backend/Fusion/Picture.h"
#include "Backend/Refusal.h"
#include "Schema/Tables/DPetFusionKeywordRate.h"

namespace Zorvala::Backend::PictureReader {
namespace {

/// The overall tone of a picture, and the words that go with it.
struct Tone {
    // Goes into the reasons only; the other three are looked up as keywords.
    const char* Look;
    const char* Color;
    const char* Habitat;
    const char* Element;
};

// Darkness and paleness are tested before hue, which says little about a nearly black or grey
// picture. A hue of 8/24 is 120 degrees and gives "green".
Tone ToneOf(const Picture& picture) {
    const float degrees = picture.Hue * 360;
    if (picture.Brightness < 0.25f) return {"dark", "brown", "mountain", "dark"};
    if (picture.Saturation < 0.15f) return {"pale", "white", "sky", "air"};
    // Red lies on both sides of zero, so 345 degrees and 15 degrees both end here.
    if (degrees < 20 || degrees >= 320) return {"red", "red", "desert", "fire"};
    if (degrees < 50) return {"earthy", "brown", "mountain", "earth"};
    if (degrees < 70) return {"golden", "white", "desert", "light"};
    if (degrees < 165) return {"green", "green", "woodland", "forest"};
    if (degrees < 260) return {"blue", "blue", "sea", "water"};
    return {"purple", "blue", "sky", "dark"};
}

const char* MoodOf(const Picture& picture) {
    if (picture.Brightness < 0.4f) return picture.Saturation > 0.5f ? "fierce" : "stubborn";
    if (picture.Saturation < 0.35f) return "calm";
    return picture.Busyness > 0.03f ? "playful" : "cheerful";
}

// Detail is tested before proportions, so a busy picture is "spiky" however wide it is. Without
// much detail, 400 by 600 pixels give a wideness of 0.4 and "tall".
const char* ShapeOf(const Picture& picture) {
    if (picture.Busyness > 0.08f) return "spiky";
    if (picture.Wideness < 0.45f) return "tall";
    if (picture.Wideness > 0.55f) return "wispy";
    return picture.Busyness > 0.02f ? "square" : "round";
}

/// Falls back on the category's first keyword when the tables do not have the word.
Keyword Choose(PetFusionCategoryType category, const char* word, std::string reason) {
    const DPetFusionKeywordRate* row =
        DPetFusionKeywordRate::GetEntityByKeyCategoryKeyword(category, std::string(word));
    // The tables must hold at least one row for the category. After this fallback the reason still
    // speaks of the tone first found.
    if (!row) row = DPetFusionKeywordRate::GetEntityByKeyCategoryKeyword(category);
    return {EnumName(category), static_cast<int>(category), row->SKeyword(), std::move(reason)};
}

}  // namespace

std::vector<Keyword> Describe(const Picture& picture) {
    using Category = PetFusionCategoryType;
    const Tone tone = ToneOf(picture);
    return {Choose(Category::Color, tone.Color, fmt::format("The picture is mostly {}.", tone.Look)),
            Choose(Category::Mood, MoodOf(picture),
                   fmt::format("It is {:.0f}% bright and {:.0f}% vivid.", picture.Brightness * 100,
                               picture.Saturation * 100)),
            Choose(Category::Shape, ShapeOf(picture), "Judged by its proportions and its amount of detail."),
            Choose(Category::Habitat, tone.Habitat, fmt::format("Things as {} as this are at home there.", tone.Look)),
            Choose(Category::Element, tone.Element, fmt::format("That is the element of {} things.", tone.Look))};
}

PromptResponse AsAnswer(const std::vector<Keyword>& keywords) {
    const Content content{.parts = {{ToJson(keywords)}}, .role = "model"};
    return {.candidates = {{.content = content, .finishReason = "STOP"}}, .modelVersion = "zorvala-colour-reader"};
}

PromptResponse Generate(const GenerateRequest& request) {
    for (const GenerateRequest::Turn& turn : request.contents) {
        for (const GenerateRequest::Piece& piece : turn.parts) {
            if (piece.inline_data) return AsAnswer(Describe(Picture::Measure(piece.inline_data->data)));
        }
    }
    throw Refusal("The request holds no picture.");
}

}  // namespace Zorvala::Backend::PictureReader
