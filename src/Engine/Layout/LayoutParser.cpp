/*
 * Parses layout XML and writes it out into one tree of Blueprints in which widgets, loops,
 * conditions, parameters and theme values are already resolved. Each call of Parse or ParseText
 * runs a new Expander, which walks the elements from the root: ExpandNode makes a node or goes
 * into a widget's file, and AddContent sorts the children into nodes, components and records. A
 * Context goes down with the walk and says whose ids and parameters apply. Once the tree stands,
 * Finish numbers its nodes. Parsed files and the theme stay with the parser and are shared by
 * later calls.
 */
#include "Engine/Layout/LayoutParser.h"

#include <algorithm>
#include <pugixml.hpp>

#include "Engine/Layout/NodePose.h"

namespace Zorvala {
namespace {

constexpr std::string_view kWidgetFolder = "Widget/";
constexpr std::string_view kComponentPrefix = "With.";
constexpr std::string_view kRecordPrefix = "Field.";
// Each nested node and each use of a widget costs one level. A widget that contains itself would
// otherwise expand without end, so passing the limit is reported as that.
constexpr int kDeepestNesting = 64;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

size_t EndOfName(std::string_view text, size_t start) {
    while (start < text.size() && (IsLetter(text[start]) || (text[start] >= '0' && text[start] <= '9'))) ++start;
    return start;
}

// Keeps one attribute per name, the latest, so that a widget's user overrides what the widget's
// file wrote.
void Put(std::vector<LayoutAttribute>& attributes, LayoutAttribute attribute) {
    std::erase_if(attributes, [&](const LayoutAttribute& each) { return each.Name == attribute.Name; });
    attributes.push_back(std::move(attribute));
}

}  // namespace

/// One parsed text.
struct LayoutParser::File {
    File(std::string name, const std::string& text) : Name(std::move(name)) {
        for (size_t i = text.find('\n'); i != text.npos; i = text.find('\n', i + 1)) LineEnds.push_back(i);
        const auto result = Document.load_buffer(text.data(), text.size());
        if (!result) throw LayoutError(PlaceAt(result.offset) + ": " + result.description());
    }

    std::string PlaceAt(size_t offset) const {
        return Name + ".xml:" + std::to_string(std::ranges::lower_bound(LineEnds, offset) - LineEnds.begin() + 1);
    }
    std::string PlaceOf(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

    std::string Name;
    std::vector<size_t> LineEnds;
    pugi::xml_document Document;
};

/// Writes the widgets, loops and theme values of one layout out.
class LayoutParser::Expander {
public:
    explicit Expander(LayoutParser& parser) : _parser(parser) {}

    std::shared_ptr<const Layout> Run(const File& file) {
        const pugi::xml_node root = file.Document.document_element();
        Context context{&file, NewScope()};
        // A widget parsed by itself has no user, so its parameters keep their defaults and its
        // slot stays empty.
        _layout->Root = std::string_view(root.name()) == "Widget" ? ExpandWidget(file, {}, {}, context, 0)
                                                                  : ExpandNode(root, context, {}, 0);
        Finish(*_layout->Root);
        return _layout;
    }

private:
    /// What an element can see: its file, its ids, its widget's parameters and the content given to that widget.
    struct Context {
        const File* Source;
        IdScope* Scope;
        std::map<std::string, LayoutAttribute, std::less<>> Parameters;
        pugi::xml_node User;
        const Context* UserContext = nullptr;
        // Null outside a widget. A pointer, because Unroll copies the context and a slot inside a
        // loop must still report to the widget that owns it.
        bool* SlotFilled = nullptr;
    };

    enum class Take { Everything, Nodes, Parts };

    IdScope* NewScope() { return _layout->Scopes.emplace_back(std::make_unique<IdScope>()).get(); }

    std::unique_ptr<Blueprint> ExpandNode(pugi::xml_node element, const Context& context,
                                          std::vector<LayoutAttribute> overrides, int depth) {
        const std::string tag = element.name();
        const std::string place = context.Source->PlaceOf(element);
        if (depth > kDeepestNesting) throw LayoutError(place + ": '" + tag + "' contains itself");

        std::vector<LayoutAttribute> attributes = AttributesOf(element, context);
        for (auto& attribute : overrides) Put(attributes, std::move(attribute));

        // Inside its own file a widget's name means the component of that name.
        const std::string address = std::string(kWidgetFolder) + tag;
        const File* widget = context.Source->Name == address ? nullptr : _parser.FindFile(address);
        std::unique_ptr<Blueprint> node;
        if (widget) {
            node = ExpandWidget(*widget, std::move(attributes), element, context, depth + 1);
        } else {
            node = PlainNode(tag, place, std::move(attributes));
            AddContent(*node, element, context, Take::Everything, depth + 1);
        }
        // For a widget this replaces the name its root got in the widget's file. The id given
        // there stays in that file's scope, so both ids lead to the same node.
        node->Name = tag;
        RegisterId(*node, element, context);
        return node;
    }

    static std::unique_ptr<Blueprint> PlainNode(const std::string& tag, const std::string& place,
                                                std::vector<LayoutAttribute> attributes) {
        auto node = std::make_unique<Blueprint>();
        node->NodeFields = {tag, place};
        // This first component takes the attributes that are not the node's own, and later the
        // "Field." records. A plain Node has no such component, so the node itself takes both.
        if (tag != "Node") node->Components.push_back(NewComponent(tag, place));
        for (auto& attribute : attributes) {
            const bool ofNode = tag == "Node" || IsNodeField(attribute.Name);
            (ofNode ? node->NodeFields : node->Components.front()).Attributes.push_back(std::move(attribute));
        }
        return node;
    }

    static LayoutRecord NewComponent(const std::string& tag, const std::string& place) {
        const auto factory = Component::FindFactory(tag);
        if (!factory) throw LayoutError(place + ": there is no component or widget '" + tag + "'");
        return {tag, place, {}, {}, factory};
    }

    /// The attributes that are no parameters go to the widget's root, and the user's children to its slot.
    std::unique_ptr<Blueprint> ExpandWidget(const File& file, std::vector<LayoutAttribute> attributes,
                                            pugi::xml_node user, const Context& userContext, int depth) {
        const pugi::xml_node definition = file.Document.document_element();
        if (std::string_view(definition.name()) != "Widget" || !definition.first_child() ||
            definition.first_child().next_sibling()) {
            throw LayoutError(file.PlaceOf(definition) + ": a widget is a <Widget> around one element");
        }
        bool slotFilled = false;
        Context context{&file, NewScope(), {}, user, &userContext, &slotFilled};
        // A default may use the parameters before it: after size="10", width="$size" gives 10, or
        // the user's size if one was given. A given value was evaluated in the user's context and
        // is taken as it is.
        for (const pugi::xml_attribute parameter : definition.attributes()) {
            const auto given = std::ranges::find(attributes, parameter.name(), &LayoutAttribute::Name);
            if (given == attributes.end()) {
                context.Parameters[parameter.name()] = Evaluate(parameter, file.PlaceOf(definition), context);
            } else {
                context.Parameters[parameter.name()] = std::move(*given);
                attributes.erase(given);
            }
        }
        auto node = ExpandNode(definition.first_child(), context, std::move(attributes), depth);
        // A root that is itself a widget already has that widget's scope here; going in front lets
        // the outer widget's ids win. This must come before AddContent, because AddComponent takes
        // a node with inner scopes for a widget's root.
        node->InnerScopes.insert(node->InnerScopes.begin(), context.Scope);
        // A filled slot has already placed the user's nodes, so the parts remain, and these go to
        // the root either way.
        AddContent(*node, user, userContext, slotFilled ? Take::Parts : Take::Everything, depth);
        return node;
    }

    void AddContent(Blueprint& node, pugi::xml_node parent, const Context& context, Take take, int depth) {
        ForEachChild(parent, context, [&](pugi::xml_node child, const Context& inner) {
            const std::string_view tag = child.name();
            const bool isPart = tag.starts_with(kComponentPrefix) || tag.starts_with(kRecordPrefix);
            if (take == (isPart ? Take::Nodes : Take::Parts)) return;

            if (tag.starts_with(kComponentPrefix)) {
                AddComponent(node, child, inner);
            } else if (tag.starts_with(kRecordPrefix)) {
                AddRecord(node.Components.empty() ? node.NodeFields : node.Components.front(), child, inner);
            } else if (tag == "Slot" && inner.SlotFilled) {
                *inner.SlotFilled = true;
                // The content is read in the user's context, so it sees the user's ids and
                // parameters, and a Slot within it takes what the user's own widget was given. If
                // the slot is visited twice, an id in the content is registered twice and fails.
                AddContent(node, inner.User, *inner.UserContext, Take::Nodes, depth);
            } else {
                node.Children.push_back(ExpandNode(child, inner, {}, depth));
            }
        });
    }

    /// Adds a further component or, when a widget's root has one of that class already, changes its fields. A class
    /// derived from one of the root's turns that component into one of its own, with the fields it was given.
    void AddComponent(Blueprint& node, pugi::xml_node element, const Context& context) {
        const std::string tag = element.name() + kComponentPrefix.size();
        auto component = std::ranges::find(node.Components, tag, &LayoutRecord::Tag);
        if (component == node.Components.end() && !node.InnerScopes.empty()) {
            component = std::ranges::find_if(
                node.Components, [&](const LayoutRecord& existing) { return Component::IsKindOf(tag, existing.Tag); });
            if (component != node.Components.end()) {
                component->Tag = tag;
                component->Factory = Component::FindFactory(tag);
            }
        }
        // On a node that is no widget's root, a second element of the same class makes a second
        // component. The insertion may move the others, so the iterator is taken from its result.
        if (component == node.Components.end() || node.InnerScopes.empty()) {
            component =
                node.Components.insert(node.Components.end(), NewComponent(tag, context.Source->PlaceOf(element)));
        }
        Fill(*component, element, context);
    }

    void AddRecord(LayoutRecord& owner, pugi::xml_node element, const Context& context) {
        const std::string_view tag = element.name();
        const std::string place = context.Source->PlaceOf(element);
        if (!tag.starts_with(kRecordPrefix)) throw LayoutError(place + ": only <Field.name> elements belong here");
        // Appends even when the name is there already, so the records of a widget's user add to
        // those of the widget.
        Fill(owner.Records.emplace_back(LayoutRecord{std::string(tag.substr(kRecordPrefix.size())), place}), element,
             context);
    }

    void Fill(LayoutRecord& record, pugi::xml_node element, const Context& context) {
        for (auto& attribute : AttributesOf(element, context)) Put(record.Attributes, std::move(attribute));
        ForEachChild(element, context,
                     [&](pugi::xml_node child, const Context& inner) { AddRecord(record, child, inner); });
    }

    using Visitor = std::function<void(pugi::xml_node, const Context&)>;

    /// Visits the children that their "if" and "unless" let through, with every <For> unrolled.
    void ForEachChild(pugi::xml_node parent, const Context& context, const Visitor& visit) {
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() != pugi::node_element) throw LayoutError(context.Source->PlaceOf(child) + ": stray text");
            // A missing "if" counts as true and a missing "unless" as false, so an element with
            // neither is visited. On a loop both are judged before its variables exist.
            if (!Holds(child, "if", context).value_or(true) || Holds(child, "unless", context).value_or(false))
                continue;
            if (std::string_view(child.name()) == "For") {
                Unroll(child, context, visit);
            } else {
                visit(child, context);
            }
        }
    }

    /// <For i="1 2 3" x="-100 0 100"> repeats its children once for each word.
    void Unroll(pugi::xml_node loop, const Context& context, const Visitor& visit) {
        // The lists are evaluated before the first pass, so one variable of a loop cannot use
        // another of the same loop.
        const auto variables = AttributesOf(loop, context);
        const auto wordsOf = [](const LayoutAttribute& each) {
            return FieldValue(each.Value, each, nullptr, nullptr).Words();
        };
        const size_t count = variables.empty() ? 0 : wordsOf(variables.front()).size();
        // The copy shares the scope, so an id inside a loop must differ from pass to pass, as in
        // "ball$i".
        Context inner = context;
        for (size_t i = 0; i < count; ++i) {
            for (const LayoutAttribute& variable : variables) {
                const auto words = wordsOf(variable);
                if (words.size() != count)
                    throw LayoutError(variable.Place + ": the lists of a <For> differ in length");
                inner.Parameters[variable.Name] = variable;
                // In the second pass of i="1 2 3" x="-100 0 100", i is 2 and x is 0. Place and
                // scope stay those of the whole list.
                inner.Parameters[variable.Name].Value = words[i].Text();
            }
            ForEachChild(loop, inner, visit);
        }
    }

    std::optional<bool> Holds(pugi::xml_node element, const char* name, const Context& context) {
        const pugi::xml_attribute condition = element.attribute(name);
        if (!condition) return std::nullopt;
        const std::string value = Evaluate(condition, context.Source->PlaceOf(element), context).Value;
        // Anything but an empty text or "false" holds, even "0".
        return !value.empty() && value != "false";
    }

    std::vector<LayoutAttribute> AttributesOf(pugi::xml_node element, const Context& context) {
        const std::string place = context.Source->PlaceOf(element);
        std::vector<LayoutAttribute> attributes;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // These three are read by RegisterId and Holds and must not end up as fields.
            if (name == "id" || name == "if" || name == "unless") continue;
            attributes.push_back(Evaluate(attribute, place, context));
        }
        return attributes;
    }

    LayoutAttribute Evaluate(pugi::xml_attribute source, const std::string& place, const Context& context) {
        const std::string_view text = source.value();
        // A parameter passed on whole keeps its author's ids and line.
        if (text.starts_with('$')) {
            // The whole text after the $ must be the name. "${title}" and "$a $b" go on below and
            // take this element's scope and line instead.
            if (const auto whole = context.Parameters.find(text.substr(1)); whole != context.Parameters.end()) {
                return {source.name(), whole->second.Value, whole->second.Place, whole->second.Scope};
            }
        }
        // Parameters go first, so a theme name can be put together from one: with shade as "dark",
        // "@$shade" becomes "@dark" and is then looked up.
        return {source.name(), WithTheme(WithParameters(text, place, context), place), place, context.Scope};
    }

    /// Replaces $name and ${name}.
    static std::string WithParameters(std::string_view text, const std::string& place, const Context& context) {
        std::string result;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool braced = text.substr(i).starts_with("${");
            const size_t start = i + (braced ? 2 : 1);
            if (text[i] != '$' || start >= text.size() || !IsLetter(text[start])) {
                result += text[i];
                continue;
            }
            const size_t end = EndOfName(text, start);
            const std::string name(text.substr(start, end - start));
            const auto parameter = context.Parameters.find(name);
            if (parameter == context.Parameters.end()) throw LayoutError(place + ": there is no parameter $" + name);
            result += parameter->second.Value;
            // Stops on the last character used, as the loop's ++i steps on: in "${w}px" that is
            // index 3, the brace, and "px" follows.
            i = braced ? end : end - 1;
        }
        return result;
    }

    /// Replaces each @name that begins a word or follows "=".
    std::string WithTheme(const std::string& text, const std::string& place) {
        std::string result;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool begins = i == 0 || text[i - 1] == ' ' || text[i - 1] == '=';
            // At the end of the text, text[i + 1] is the string's closing null, which is no
            // letter. An "@" inside a word, as in "a@b", stays.
            if (text[i] != '@' || !begins || !IsLetter(text[i + 1])) {
                result += text[i];
                continue;
            }
            const std::string name = text.substr(i + 1, EndOfName(text, i + 1) - i - 1);
            const std::string* value = _parser.ThemeValue(name);
            if (!value) throw LayoutError(place + ": the theme has no value @" + name);
            result += *value;
            i += name.size();
        }
        return result;
    }

    void RegisterId(Blueprint& node, pugi::xml_node element, const Context& context) {
        const pugi::xml_attribute attribute = element.attribute("id");
        if (!attribute) return;
        const LayoutAttribute id = Evaluate(attribute, context.Source->PlaceOf(element), context);
        if (!context.Scope->emplace(id.Value, &node).second) {
            throw LayoutError(id.Place + ": the id '" + id.Value + "' is used twice");
        }
        node.Name = id.Value;
    }

    // Numbers the tree depth first: a root with two leaves gets index 0 and count 3, its leaves 1
    // and 2. A subtree thus fills one unbroken run of Nodes, which LayoutOrigin relies on when it
    // subtracts its first index. It runs last, when no more nodes or records are added.
    void Finish(Blueprint& node) {
        node.Index = static_cast<int>(_layout->Nodes.size());
        _layout->Nodes.push_back(&node);
        ReadNodeFields(node);
        for (const auto& child : node.Children) Finish(*child);
        node.Count = static_cast<int>(_layout->Nodes.size()) - node.Index;
    }

    LayoutParser& _parser;
    std::shared_ptr<Layout> _layout = std::make_shared<Layout>();
};

LayoutParser::LayoutParser(Source source) : _source(std::move(source)) {}

// Defined here because deleting the files needs the complete File.
LayoutParser::~LayoutParser() = default;

std::shared_ptr<const Layout> LayoutParser::Parse(const std::string& address) {
    const File* file = FindFile(address);
    if (!file) throw LayoutError("There is no layout at the address '" + address + "'");
    return Expander(*this).Run(*file);
}

std::shared_ptr<const Layout> LayoutParser::ParseText(const std::string& name, const std::string& text) {
    // The temporary file lives until Run returns, and the layout keeps copies of its text, not
    // pointers into it. It is not stored, so a later lookup does not find it by its name.
    return Expander(*this).Run(File(name, text));
}

const std::string* LayoutParser::ThemeValue(std::string_view name) {
    if (!_theme) {
        const File* file = FindFile("Theme");
        // Filled in even without a theme file, so a missing one is not asked for again.
        _theme.emplace();
        if (file) {
            for (const auto& found : file->Document.select_nodes("//@*")) {
                (*_theme)[found.attribute().name()] = found.attribute().value();
            }
        }
    }
    const auto entry = _theme->find(name);
    return entry != _theme->end() ? &entry->second : nullptr;
}

const LayoutParser::File* LayoutParser::FindFile(const std::string& address) {
    if (const auto known = _files.find(address); known != _files.end()) return known->second.get();
    const std::optional<std::string> text = _source ? _source(address) : std::nullopt;
    // Every tag is first tried as a widget, so those misses are remembered. A page may yet be downloaded.
    if (!text && !address.starts_with(kWidgetFolder)) return nullptr;
    // A text that cannot be parsed throws before anything is stored. The files sit behind
    // pointers, so those handed out hold while the map grows.
    return _files.emplace(address, text ? std::make_unique<File>(address, *text) : nullptr).first->second.get();
}

}  // namespace Zorvala
