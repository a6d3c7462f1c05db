#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Scene/Component.h"

namespace Zorvala {

class LayoutParser;
struct Layout;

/// A layout made ready to be built any number of times: the asset that a template column of a table names.
class NodeTemplate : public Object {
public:
    /// Under `parent`, or as a root of the active scene.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;

private:
    friend class Layouts;
    std::shared_ptr<const Layout> _layout;
};

/// Builds nodes from XML layouts (see docs/layouts.md), each parsed once. A layout that cannot be read or built throws
/// LayoutError and leaves nothing in the scene.
class Layouts {
public:
    /// Gives the text at an address ("Page/X", "Scene/X", "Widget/X", "Theme"), or quietly nothing.
    using Source = std::function<std::optional<std::string>(const std::string& address)>;

    Layouts();
    ~Layouts();

    void SetSource(Source source);

    Ref<Node> Instantiate(const std::string& address, const Ref<Node>& parent = nullptr);
    /// Parses the layout at the address, if it was not yet, and throws as `Instantiate` does.
    Ref<NodeTemplate> LoadTemplate(const std::string& address);
    Ref<Node> InstantiateText(const std::string& xml, const Ref<Node>& parent = nullptr);
    bool Exists(const std::string& address) const;

    /// A value of the theme, for code that colours things itself.
    std::string ThemeValue(std::string_view name);

private:
    const std::shared_ptr<const Layout>& Parsed(const std::string& address);

    Source _source;
    std::unique_ptr<LayoutParser> _parser;
    std::map<std::string, std::shared_ptr<const Layout>> _layouts;
};

/// Builds the layout at the address under `parent`, or as a root of the active scene.
Ref<Node> Instantiate(const std::string& address, const Ref<Node>& parent = nullptr);

/// Builds the prototype's part of its layout again, as it is written there but active. References within the subtree
/// point into the copy; those that lead out of it stay as they are.
Ref<Node> Clone(const Ref<Node>& prototype, const Ref<Node>& parent);

/// The same, giving the component of class T on the new root.
template <class T>
Ref<T> Instantiate(const std::string& address, const Ref<Node>& parent = nullptr) {
    return Instantiate(address, parent)->GetComponent<T>();
}

template <class T>
Ref<T> Clone(const Ref<T>& prototype, const Ref<Node>& parent) {
    return Clone(prototype->GetNode(), parent)->template GetComponent<T>();
}

Color ThemeColor(std::string_view name);

}  // namespace Zorvala
