/*
 * Turns a table's date text into a DateTime in two steps: the pattern checks the shape, then the
 * DateTime constructor checks the ranges.
 */
#include "Schema/DateText.h"

#include <regex>

#include "Base/Text.h"

namespace Zorvala {

std::optional<DateTime> ParseDateText(std::string_view text) {
    static const std::regex pattern(R"((\d\d?)/(\d\d?)/(\d{4}) (0?[1-9]|1[0-2]):(\d\d):(\d\d) ([AP])M)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, pattern)) return std::nullopt;

    // The dereference holds because these groups match one to four digits.
    const auto field = [&](int index) { return *ParseInt(match.str(index)); };
    // 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 12 and 1 PM gives 13.
    const int hour = field(4) % 12 + (match.str(7) == "P" ? 12 : 0);
    try {
        return DateTime(field(3), field(2), field(1), hour, field(5), field(6));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace Zorvala
