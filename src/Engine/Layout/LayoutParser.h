#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Layout/Blueprint.h"

namespace Zorvala {

/// Turns layout texts into blueprints. It reads each file once. Everything here throws LayoutError.
class LayoutParser {
public:
    using Source = std::function<std::optional<std::string>(const std::string& address)>;

    explicit LayoutParser(Source source);
    ~LayoutParser();

    std::shared_ptr<const Layout> Parse(const std::string& address);
    std::shared_ptr<const Layout> ParseText(const std::string& name, const std::string& text);
    /// Null when the theme has no such value.
    const std::string* ThemeValue(std::string_view name);

private:
    struct File;
    class Expander;

    const File* FindFile(const std::string& address);

    Source _source;
    std::map<std::string, std::unique_ptr<File>> _files;
    std::optional<std::map<std::string, std::string, std::less<>>> _theme;
};

}  // namespace Zorvala
