/*
 * Builds the screen anew from the options registry at each opening: one clone of the category
 * prefab for each category, and in it one cell for each option. The kind of control that an option
 * holds decides both the cell's prefab and the `Bind` overload that wires it. Edits go straight
 * from the widget to the option's setter. Nothing flows back while the screen is open, so a value
 * changed elsewhere shows only after the next opening.
 */
#include "Game/DebugOptions/DebugPanel.h"

#include "Base/Text.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Common/Ui/ZorvalaButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(DebugPanel);

void DebugPanel::DeclareFields(Fields& fields) {
    fields.Required("openButton", _openButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("screen", _screen);
    fields.Required("categoryPrefab", _categoryPrefab);
    fields.Required("cellPrefabs", _cellPrefabs);
}

void DebugPanel::OnCreate() {
    _openButton->OnClick(this, &DebugPanel::Open);
    _closeButton->OnClick(this, &DebugPanel::Close);
}

void DebugPanel::Open() {
    _screen->SetActive(true);
    // Clears the last opening's nodes, which `Close` only hides. Without this, each opening would
    // add the categories once more.
    for (const auto& category : std::exchange(_categories, {})) category->Destroy();
    for (const auto& [name, options] : World::Get<OptionsRegistry>().Categories) AddCategory(name, options);
}

void DebugPanel::Close() {
    _screen->SetActive(false);
}

void DebugPanel::AddCategory(const std::string& name, const std::vector<DebugOption>& options) {
    const Ref<Node> category = Clone(_categoryPrefab, _categoryPrefab->Parent());
    _categories.push_back(category);
    category->SetActive(true);
    category->GetComponentInChildren<Text>()->SetText(name);

    for (const DebugOption& option : options) {
        // `at` throws if the list is shorter than the kinds of control, instead of reading past
        // its end.
        const Ref<Node> cell = Clone(_cellPrefabs.at(option.Control.index()), category->Find("cells"));
        cell->SetActive(true);
        cell->GetComponentInChildren<Text>()->SetText(option.Name);
        std::visit([&](const auto& control) { Bind(cell, control); }, option.Control);
        if (const Ref<Node> control = cell->Find("control")) control->SetName(option.Name);
    }
}

void DebugPanel::Bind(const Ref<Node>& cell, const DebugAction& action) {
    cell->GetComponent<ZorvalaButton>()->OnClick(this, [this, action] {
        // The screen is hidden before the action starts, so it does not cover what the action
        // shows.
        if (action.ClosesPanel) Close();
        action.Run();
    });
}

void DebugPanel::Bind(const Ref<Node>& cell, const DebugValue<bool>& value) {
    const Ref<Toggle> toggle = cell->GetComponentInChildren<Toggle>();
    // The value is filled in before the listener is added, so showing it does not call the setter.
    toggle->SetIsOnWithoutNotify(value.Get());
    toggle->ValueChangedEvt.Add(toggle, value.Set);
}

void DebugPanel::Bind(const Ref<Node>& cell, const DebugValue<int>& value) {
    const Ref<TextInput> field = cell->GetComponentInChildren<TextInput>();
    // A zero leaves the field as the prefab has it.
    if (value.Get() != 0) field->SetText(std::to_string(value.Get()));
    // Text that gives no number sets 0 instead of keeping the last value.
    field->ValueChangedEvt.Add(field, [value](const std::string& text) { value.Set(ParseInt(text).value_or(0)); });
}

}  // namespace Zorvala
