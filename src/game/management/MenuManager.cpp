/*
 * Runs the menu: lists the saved games, keeps the chosen side, and starts a new, saved or
 * unfinished game. A start hands its settings to GameManager's static functions first and calls
 * LoadScene last, so that the game scene finds them when it wakes. Saved games read from the store
 * are held in the static loadedGames, which PlayOldLoad searches by name and RemoveLoadedBoard
 * writes back as the list of names. What is drawn goes to ui, the panel that OnScreenSizeChanged
 * picks for the screen.
 */
#include "game/management/MenuManager.h"

#include "chess/BoardCoords.h"
#include "chess/ai/BotSelector.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/management/GameManager.h"
#include "game/management/LevelsManager.h"
#include "game/management/LoadManager.h"
#include "game/management/ScreenManager.h"
#include "game/management/config/BoardConfig.h"
#include "game/management/config/BoardConfigManager.h"
#include "game/management/config/Config.h"
#include "game/ui/LoadedBoardUI.h"
#include "game/ui/responsive/MenuUI.h"

#include <algorithm>
#include <string>

Engine::Ref<MenuManager> MenuManager::instance;
MenuManager::LoadedGames MenuManager::loadedGames;
std::string MenuManager::scr;

// Keeps names unique. A game put again under a known name replaces the old one in place, so the
// order given by Names does not change.
void MenuManager::LoadedGames::Put(const SavedGameData& game) {
    for (SavedGameData& kept : games)
        if (kept.name == game.name) {
            kept = game;
            return;
        }
    games.push_back(game);
}

// The result points into games, so it must not be used after a Put, Remove or Clear. Null means no
// game has that name.
const MenuManager::SavedGameData* MenuManager::LoadedGames::Find(const std::string& name) const {
    for (const SavedGameData& game : games)
        if (game.name == name) return &game;
    return nullptr;
}

void MenuManager::LoadedGames::Remove(const std::string& name) {
    std::erase_if(games, [&name](const SavedGameData& game) { return game.name == name; });
}

std::vector<std::string> MenuManager::LoadedGames::Names() const {
    std::vector<std::string> names;
    for (const SavedGameData& game : games) names.push_back(game.name);
    return names;
}

// Tries the style chosen in the live style manager, then the last one chosen, then that of the
// current game. The later two serve starts from the game scene, such as the next level, where no
// style manager may be alive. The result can still be null, so callers check it before they start
// a game.
const Chess::Config::BoardConfig* MenuManager::BoardConfig() {
    if (BoardConfigManager* styles = BoardConfigManager::instance.Get())
        if (const Chess::Config::BoardConfig* chosen = styles->Chosen()) return chosen;
    if (const Chess::Config::BoardConfig* last = BoardConfigManager::LastChosen()) return last;
    return GameManager::CurrentBoardConfig();
}

void MenuManager::Awake() {
    instance = this;
    loadedGames.Clear();
    Chess::BoardCoords::Setup();
    // Delayed because GetLoadedBoards needs ui, which stays empty until a panel has been picked
    // for the screen.
    Invoke("InitStuff", InitStuffDelay, [this] { InitStuff(); });
}

void MenuManager::Start() {
    loadManager = LoadManager::instance;
    ClearListsOfAllVariants();
    if (ScreenManager::instance)
        ScreenManager::instance->onScreenSizeChanged.Subscribe(
            *this,
            [this](Engine::Vec2i oldSize, Engine::Vec2i newSize) { OnScreenSizeChanged(oldSize, newSize); });
}

// The panels outlive the menu scene, so entries from an earlier visit can still hang under them.
// GetLoadedBoards empties only the panel being shown, so the lists of all variants are cleared
// here.
void MenuManager::ClearListsOfAllVariants() {
    if (!loadManager || !loadManager->menuUIs) return;
    Engine::Scene& scene = Object().GetScene();
    for (const auto& entry : *loadManager->menuUIs) {
        MenuUI* variant = entry.Get();
        if (!variant) continue;
        for (Engine::SceneObject* parent :
             {variant->Data().loadedBoardsParent.Get(), variant->Data().levelsParent.Get()}) {
            if (!parent) continue;
            // A copy, since DestroyNow may change the parent's own list of children while the loop
            // runs.
            const std::vector<Engine::SceneObject*> children = parent->Children();
            for (Engine::SceneObject* child : children) scene.DestroyNow(*child);
        }
    }
}

void MenuManager::OnScreenSizeChanged(Engine::Vec2i, Engine::Vec2i newSize) {
    if (!loadManager) return;
    MenuUI* next = loadManager->GetClosestMenuUI(newSize);
    // Many sizes can share one panel. Going on with the same one would hide it and hand it its own
    // data.
    if (!next || next == ui.Get()) return;
    MenuUI* old = ui.Get();
    if (old && old->FX()) old->FX()->SetActive(false);
    next->OnActivated(old ? &old->Data() : nullptr);
    ui = next;
}

void MenuManager::InitStuff() {
    GetLoadedBoards();
    // The menu opens with white chosen, whichever side was played last.
    OnPlayerSideChanged(true);
    GameManager::initialState()->InitPossibleMoves();
}

void MenuManager::GetLoadedBoards() {
    // Cleared before the check for a panel, so that without one no game from an earlier reading
    // can be resumed.
    loadedGames.Clear();
    if (!ui) {
        Engine::Log::Error("MenuManager: no menu panel is shown to list the saved games on");
        return;
    }
    MenuUI::UIData& data = ui->Data();
    if (Engine::SceneObject* parent = data.loadedBoardsParent.Get()) {
        const std::vector<Engine::SceneObject*> children = parent->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) Object().GetScene().Destroy(**it);
    }
    const std::vector<std::string> names = Chess::Config::Config::GetSavedGameNames();
    if (data.somethingToLoadUI) data.somethingToLoadUI->SetActive(!names.empty());
    if (data.nothingToLoadUI) data.nothingToLoadUI->SetActive(names.empty());
    for (const std::string& name : names) {
        const auto game = Chess::Config::Config::LoadGame(name);
        // A listed name whose game cannot be loaded gets no entry; the others are still drawn.
        if (!game) continue;
        loadedGames.Put(*game);
        DrawLoadedBoard(*game);
    }
}

void MenuManager::DrawLoadedBoard(const SavedGameData& game) {
    Engine::SceneObject* parent = ui ? ui->Data().loadedBoardsParent.Get() : nullptr;
    if (!parent || !loadedBoardTemplate) return;
    Engine::SceneObject& entry = Object().GetScene().Instantiate(loadedBoardTemplate, parent);
    if (auto* board = entry.GetComponent<Chess::UI::LoadedBoardUI>())
        board->Init(game, *this);
    else
        Engine::Log::Error("MenuManager: the saved-game entry template has no LoadedBoardUI");
}

void MenuManager::OnPlayerSideChanged(bool white) {
    // Stored before the check for a panel: the choice counts for the next game even when there are
    // no pictures to update.
    playerIsWhite = white;
    if (!ui) return;
    MenuUI::UIData& data = ui->Data();
    if (data.whiteSideImage) data.whiteSideImage->sprite = white ? chosenIcon : notChosenIcon;
    if (data.blackSideImage) data.blackSideImage->sprite = white ? notChosenIcon : chosenIcon;
}

void MenuManager::Play(int level) {
    backbtn = Object().GetScene().FindWithTag("Loading");
    if (backbtn) backbtn->SetActive(false);
    Engine::Time::SetTimeScale(1.0f);
    // Waits as long as LoadScene does, so the panel stays visible until the scene is about to
    // change.
    Invoke("disalbe", LoadDelay, [this] { disalbe(); });
    // Play2Players passes -1 for a game without a bot; other values are taken as bot levels.
    if (level == -1) {
        const Chess::Config::BoardConfig* style = BoardConfig();
        if (!style) {
            Engine::Log::Error("No board style to start a two-player game with");
            return;
        }
        GameManager::Init2PlayerGame(*style);
        LoadScene(gameSceneName);
    } else {
        Play(level, playerIsWhite, gameSceneName);
    }
}

void MenuManager::Play2Players() {
    Play(-1);
}

// Needs no live menu, as GameManager also calls it from the game scene. The bot is selected first,
// so a level without one returns before any game settings change: NextLevel on the last level ends
// here and the scene stays.
void MenuManager::Play(int level, bool playerIsWhite, const std::string& gameSceneName) {
    if (!Chess::AI::BotSelector::Select(level)) {
        Engine::Log::Error("No bot for level " + std::to_string(level) + ", eh");
        return;
    }
    const Chess::Config::BoardConfig* style = BoardConfig();
    if (!style) {
        Engine::Log::Error("No board style to start level " + std::to_string(level) + " with");
        return;
    }
    GameManager::Init1PlayerGame(*style, playerIsWhite, level);
    LoadScene(gameSceneName);
}

void MenuManager::PlayOldLoad(const std::string& name) {
    const SavedGameData* found = loadedGames.Find(name);
    if (!found) return;
    if (loadManager) loadManager->DisableUI();
    // Copied, because RemoveLoadedBoard below erases the entry that found points to.
    const SavedGameData game = *found;
    const Chess::Config::BoardConfig* style = BoardConfig();
    if (!style) {
        Engine::Log::Error("No board style to resume the saved game \"" + name + "\" with");
        return;
    }
    GameManager::LoadGame(*style, game);
    // Resuming uses up the saved game, which must be saved again to be kept. It is deleted only
    // once a style was found and GameManager has the data, so a missing style does not lose it.
    RemoveLoadedBoard(name);
    LoadScene(gameSceneName);
}

bool MenuManager::ContinueGameInProgress() {
    const std::string problem = GameManager::ContinueGameInProgress(
        loadManager ? loadManager->boardConfigs : std::vector<const Chess::Config::BoardConfig*>{});
    // An empty text means success. The panels are hidden only after this check, so on failure the
    // menu stays usable.
    if (!problem.empty()) {
        Engine::Log::Error("The game in progress cannot be continued: " + problem);
        return false;
    }
    if (loadManager) loadManager->DisableUI();
    LoadScene(gameSceneName);
    return true;
}

void MenuManager::RemoveLoadedBoard(const std::string& name) {
    Chess::Config::Config::DeleteGame(name);
    loadedGames.Remove(name);
    // Written from loadedGames, not from the stored list, so names that GetLoadedBoards could not
    // load drop out as well.
    Chess::Config::Config::SetSavedGameNames(loadedGames.Names());
    if (loadedGames.empty() && ui) {
        if (ui->Data().somethingToLoadUI) ui->Data().somethingToLoadUI->SetActive(false);
        if (ui->Data().nothingToLoadUI) ui->Data().nothingToLoadUI->SetActive(true);
    }
}

void MenuManager::ResetStats() {
    LevelsManager* levels = LevelsManager::instance.Get();
    // An unlock still animating would store its count again and reopen its level after the wipe.
    if (levels) levels->StopUnlockAnimations();
    Engine::Store& store = Engine::Store::Current();
    store.DeleteAll();
    // Wiped progress must not come back if the game is killed the next moment.
    store.Save();
    if (levels) levels->Clear();
    // Reads the store again after the wipe, so that loadedGames and the entries on the panel agree
    // with it.
    GetLoadedBoards();
}

void MenuManager::Exit() {
    Engine::Application::Quit();
}

// Shows the loading screen if there is a menu. An active menu outside the game scene then delays
// the load by LoadDelay; otherwise the scene is loaded at once, since there is no active object to
// run the routine.
void MenuManager::LoadScene(const std::string& sceneName) {
    MenuManager* menu = instance.Get();
    if (menu) menu->PlayAnim();
    scr = sceneName;
    // From the game scene (the next level) there is no menu to wait for.
    if (Engine::SceneManager::ActiveSceneName() == "main" || !menu || !menu->Object().IsActiveInHierarchy())
        Engine::SceneManager::LoadScene(scr);
    else
        menu->StartRoutine(menu->LoadSceneAfterDelay(LoadDelay));
}

Engine::Routine MenuManager::LoadSceneAfterDelay(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Reads scr after the wait, so if LoadScene was called again meanwhile, the newer name is
    // loaded.
    Engine::SceneManager::LoadScene(scr);
}

void MenuManager::PlayAnim() {
    if (loadingScreen) loadingScreen->SetActive(true);
}

void MenuManager::disalbe() {
    if (loadManager) loadManager->DisableUI();
}
