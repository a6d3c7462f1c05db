#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"

/// The short texts that screens show for numbers, time spans and addresses.
namespace Zorvala::StringUtil {

/// "99,999", then "100k", "123.5k", "1.3m" and so on.
std::string FormatNumber(int64_t num);
/// "07s", "05m:30s", "03h:07m" or "02d:05h".
std::string GetShortForm(TimeSpan timeSpan);
/// "1st", "12th", "22nd"; no suffix below 1.
std::string ToOrdinal(int number);
std::string ConvertUrlToSafeFilename(std::string_view url);

/// One text for each character, padded in front with "0" up to `length`.
std::vector<std::string> ConvertIntToStringList(int value, int length);
std::vector<std::string> ConvertStringToStringList(std::string_view value, int length);

}  // namespace Zorvala::StringUtil
