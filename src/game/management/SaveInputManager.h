#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

#include <string>

// The save dialog: a name field that is never blank, a save and a close button.
class SaveInputManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::InputField> field;

    // The dialog opened last.
    static Engine::Ref<SaveInputManager> instance;

    std::string SaveName() const { return field ? field->GetText() : std::string(); }

    // Opening the dialog offers the current date and time as the name.
    void OnEnable() override;
    void OnTextChanged(const std::string& value);
    void Save();
    void Close();

private:
    // The local date and time, short date then long time, as the player's locale writes them.
    static std::string DefaultValue();
};
