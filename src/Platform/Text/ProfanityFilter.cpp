/*
 * Reports the listed offensive words that occur in a text, at most once each: first the stems,
 * then the whole words, in the order of their tables. The stems are looked for anywhere in the
 * lower-cased text with its disguises undone. The whole words are compared with a list of words
 * that is drawn from both the text as written and its undisguised form.
 */
#include "Platform/Text/ProfanityFilter.h"

#include <algorithm>

#include "Base/Text.h"

namespace Zorvala::ProfanityFilter {
namespace {

/// Offensive wherever they stand, even inside a longer word.
constexpr std::string_view kStems[] = {"asshole", "bastard", "bitch", "blowjob", "bullshit", "dickhead", "dildo",
                                       "faggot",  "fuck",    "nigga", "nigger",  "shithead", "wanker",   "whore"};

/// Offensive only alone, since harmless words contain them.
constexpr std::string_view kWords[] = {"anal",   "anus",  "arse",  "ass",  "bollock", "cock",   "cum",
                                       "cunt",   "dick",  "fag",   "jizz", "nazi",    "penis",  "piss",
                                       "porn",   "prick", "pussy", "rape", "rapist",  "retard", "shit",
                                       "shitty", "slut",  "tits",  "twat", "vagina",  "wank"};

// The two strings run in parallel: the character at one index stands for the letter at the same
// index below, so they must keep the same length and order.
constexpr std::string_view kDisguises = "013457@$";
constexpr std::string_view kDisguisedLetters = "oieastas";

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string Undisguise(std::string text) {
    for (char& c : text) {
        if (const size_t index = kDisguises.find(c); index != std::string_view::npos) c = kDisguisedLetters[index];
    }
    return text;
}

/// Lower-case words, split at everything but letters and where a capital follows a small letter.
std::vector<std::string> WordsOf(std::string_view text) {
    std::string spaced;
    char previous = ' ';
    for (const char c : text) {
        // A run of capitals stays one word: "BigAss" gives "big" and "ass", but "BIGASS" gives
        // only "bigass".
        if (IsUpper(c) && IsLower(previous)) spaced += ' ';
        spaced += IsLower(c) || IsUpper(c) ? c : ' ';
        previous = c;
    }
    return Split(ToLower(spaced), ' ');
}

}  // namespace

std::vector<std::string> DetectAllProfanities(std::string_view text) {
    const std::string plain = Undisguise(ToLower(text));
    // The original keeps its capitals, by which joined words are split, and the plain form shows
    // words spelled with digits, such as "a55". The space keeps the last word of the one from
    // merging with the first of the other.
    const std::vector<std::string> words = WordsOf(std::string(text) + ' ' + plain);

    std::vector<std::string> found;
    for (const std::string_view stem : kStems) {
        if (plain.find(stem) != std::string::npos) found.emplace_back(stem);
    }
    for (const std::string_view offensive : kWords) {
        const auto matches = [&](const std::string& word) {
            return word == offensive || word == std::string(offensive) + 's';
        };
        if (std::ranges::any_of(words, matches)) found.emplace_back(offensive);
    }
    return found;
}

}  // namespace Zorvala::ProfanityFilter
