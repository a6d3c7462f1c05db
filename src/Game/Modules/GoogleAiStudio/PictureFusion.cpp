/*
 * Builds the question for the model from the keyword table, reads the answer and assembles a pet
 * from it. The model settles one keyword for each category. Chance then decides, slot by slot,
 * whether a category's keyword or the base species supplies the pet type, and which tier of that
 * type's parts is used. The same answer can therefore give different pets.
 */
#include "Game/Modules/GoogleAiStudio/PictureFusion.h"
#include "Base/Format.h"

#include "Base/Text.h"
#include "Game/MainAppLog.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DPetFusionKeywordRate.h"
#include "Schema/Tables/DPetFusionParts.h"
#include "Schema/Tables/DPetFusionSlotRate.h"
#include "Schema/Tables/DPetFusionTierRate.h"

namespace Zorvala {
namespace {

using KeywordsByCategory = std::map<int, std::string>;

std::vector<CategoryOptions> ListOptions() {
    OrderedMap<int, CategoryOptions> categories;
    for (const DPetFusionKeywordRate* row : DPetFusionKeywordRate::All()) {
        const int id = static_cast<int>(row->ICategory());
        // The first row of a category creates its entry; later rows write the same id and name
        // again and add their keyword.
        CategoryOptions& category = categories[id];
        category.categoryId = id;
        category.category = Format("{0}", row->ICategory());
        category.options.push_back(row->SKeyword());
    }
    return categories.Values();
}

// Rates read category:weight, and category 0 means the base species. With "0:40" and "2:60", 40
// draws in 100 keep petBase and 60 take the type of the keyword chosen in category 2. A malformed
// rate throws rather than being skipped.
int PickPartType(const DPetFusionSlotRate& slot, int petBase, const KeywordsByCategory& keywords) {
    OrderedMap<int, double> weights;
    for (const std::string& rate : slot.IRates()) {
        const std::vector<std::string> pieces = Split(rate, ':');
        weights[ParseInt(pieces.at(0)).value()] += ParseDouble(pieces.at(1)).value();
    }
    const int category = ListExtensions::WeightedRandomPick(weights);
    MainAppLog::Log(Format("Slot {0} >> pickedCategory {1}", slot.ISlotType(), category));
    if (category == 0) return petBase;

    // Only the drawn category is looked up, so one that the model left out goes unnoticed until a
    // slot draws it.
    const auto* row = DPetFusionKeywordRate::GetEntityByKeyCategoryKeyword(category, keywords.at(category));
    if (!row) throw std::runtime_error("Unknown keyword " + keywords.at(category));
    return row->IPetTypeId();
}

/// 0 when the type has no part for the slot.
int PickTier(PetFusionSlotType slot, int typeId) {
    OrderedMap<int, double> weights;
    for (const DPetFusionParts* part : DPetFusionParts::All()) {
        if (part->ISlotType() != slot || part->ITypeId() != typeId) continue;
        const auto* rate = DPetFusionTierRate::FindEntity([&](auto* row) { return row->ITier() == part->ITier(); });
        // Parts of the same tier add up: two parts of a tier with weight 5 give that tier 10. A
        // tier without a rate row cannot be drawn.
        if (rate) weights[part->ITier()] += rate->IWeight();
    }
    return weights.empty() ? 0 : ListExtensions::WeightedRandomPick(weights);
}

void AddPart(PetFusionData& data, PetFusionSlotType slot, int typeId, int tier) {
    const int slotId = static_cast<int>(slot);
    // Keyed by the slot's number as text, so a second part for the same slot replaces the first.
    data.Props[std::to_string(slotId)] = {slotId, typeId, tier};
}

}  // namespace

std::string JSONHelper::RemoveMarkdownCodeBlocks(std::string_view jsonResponse) {
    constexpr std::string_view kOpening = "```json", kClosing = "```";
    std::string text = Trim(jsonResponse);
    // Both fences must be there, or the text is returned as it is. The shortest text that passes
    // is the two fences together, 7 + 3 characters, so the length computed below cannot fall under
    // 0.
    if (!text.starts_with(kOpening) || !text.ends_with(kClosing)) return text;
    return Trim(text.substr(kOpening.size(), text.size() - kOpening.size() - kClosing.size()));
}

std::string PictureFusion::Prompt() {
    const std::vector<std::string> lines = {
        "Categories With Options:",
        "",
        ReplaceAll(ToJson(ToJson(ListOptions())), "\"", "'"),
        "",
        "For each category above, ",
        "- Match the image with options strictly from the list provided above.",
        "- Category cannot use options other than those specific for itself.",
        "- All categories must give a result. Do not leave blank.",
        "- Ensure response is escaped properly for the json",
        "Give response using this JSON schema without any additional words outside the json scope:",
        R"(    Result = {\'category\': category, \'categoryId\': categoryId, \'option\': option, \'reason\':reason})",
        "    Return: list[Result]",
    };
    return Join(lines, "\r\n");
}

std::vector<OptionReasonPair> PictureFusion::ReadOptions(const PromptResponse& response) {
    // Reads just the first part of the first candidate. A missing candidate, content or part
    // throws here, before any parsing.
    const std::string content =
        JSONHelper::RemoveMarkdownCodeBlocks(response.candidates.at(0).content.value().parts.at(0).text);
    MainAppLog::Log("content [" + content + "]");
    return FromJson<std::vector<OptionReasonPair>>(content);
}

PetFusionData PictureFusion::Assemble(int petBase, const std::vector<OptionReasonPair>& options) {
    KeywordsByCategory keywords;
    for (const OptionReasonPair& each : options) {
        if (!keywords.emplace(each.categoryId, each.option).second) throw std::runtime_error("A category came twice");
    }

    PetFusionData data;
    // The body comes from the base species at tier 1 without a draw. A slot row for Body that
    // yields a tier would replace it.
    AddPart(data, PetFusionSlotType::Body, petBase, 1);
    for (const DPetFusionSlotRate* slot : DPetFusionSlotRate::All()) {
        const int typeId = PickPartType(*slot, petBase, keywords);
        MainAppLog::Log(Format("pickedPet {0}", typeId));
        const int tier = PickTier(slot->ISlotType(), typeId);
        MainAppLog::Log(Format("pickedTier {0}", tier));
        // A slot whose drawn type has no part is left out of the pet, not filled from another
        // type.
        if (tier != 0) AddPart(data, slot->ISlotType(), typeId, tier);
    }
    return data;
}

}  // namespace Zorvala
