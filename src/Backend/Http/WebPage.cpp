/*
 * Puts a title, shown both as the page's title and as its heading, and a body into a fixed HTML
 * frame, inserting both exactly as they are given.
 */
#include "Backend/Http/WebPage.h"

#include <fmt/format.h>

namespace Zorvala::Backend {

HttpResponse WebPage(std::string_view title, std::string_view body) {
    constexpr const char* kFrame = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title></head>
<body style="font: 20px/1.5 sans-serif; max-width: 32em; margin: 3em auto; color: #3a2358; background: #fff6e3">
<h1>{0}</h1>
{1}
</body>
</html>
)";
    return {.ContentType = "text/html; charset=utf-8", .Body = fmt::format(kFrame, title, body)};
}

}  // namespace Zorvala::Backend
