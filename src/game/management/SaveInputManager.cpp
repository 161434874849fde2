/*
 * Offers the current local date and time as the save name when the dialog is enabled, and puts it
 * back when the text turns blank. Saving passes the field's text to the game manager and then
 * deactivates the dialog, so the next opening starts from a fresh date.
 */
#include "game/management/SaveInputManager.h"

#include "engine/core/SceneObject.h"
#include "game/management/GameManager.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

Engine::Ref<SaveInputManager> SaveInputManager::instance;

std::string SaveInputManager::DefaultValue() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream out;
    try {
        out.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // An environment naming a locale the system lacks: the classic one still writes a date.
    }
    out << std::put_time(&local, "%x %X");
    return out.str();
}

void SaveInputManager::OnEnable() {
    instance = this;
    if (field) field->SetText(DefaultValue());
}

void SaveInputManager::OnTextChanged(const std::string& value) {
    // True for empty text as well as for spaces alone. The character is taken as unsigned because
    // isspace is undefined for negative values.
    const bool blank =
        std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank && field) field->SetText(DefaultValue());
}

void SaveInputManager::Save() {
    if (GameManager::instance) GameManager::instance->SaveBoard(SaveName());
    Close();
}

void SaveInputManager::Close() {
    Object().SetActive(false);
}
