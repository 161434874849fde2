#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/time/Routine.h"
#include "engine/util/Math.h"
#include "game/management/config/SavedGameData.h"

#include <string>
#include <utility>
#include <vector>

namespace Chess::Config {
struct BoardConfig;
}

namespace Chess::UI::Responsive {
class MenuUI;
}

class LoadManager;

// The controller of the menu scene: brings the menu up in a fixed order, lists the saved games,
// remembers the side the player wants, starts the three kinds of game, wipes the progress on request,
// and swaps the menu panel variant when the screen changes. Its static Play and LoadScene are the one
// way into the game scene, also from the game scene itself (the next level).
class MenuManager : public Engine::Behaviour {
public:
    using MenuUI = Chess::UI::Responsive::MenuUI;
    using SavedGameData = Chess::Config::SavedGameData;

    static constexpr float InitStuffDelay = 0.5f;
    static constexpr float LoadDelay = 1.0f;

    // The saved games listed, in list order; a name listed twice has one element.
    class LoadedGames {
    public:
        void Clear() { games.clear(); }
        void Put(const SavedGameData& game);
        const SavedGameData* Find(const std::string& name) const;
        void Remove(const std::string& name);
        std::vector<std::string> Names() const;
        std::size_t size() const { return games.size(); }
        bool empty() const { return games.empty(); }

    private:
        std::vector<SavedGameData> games;
    };

    static Engine::Ref<MenuManager> instance;
    static LoadedGames loadedGames;
    // The scene that LoadScene is about to load.
    static std::string scr;

    // The board style last chosen in the menu; still valid after the menu scene has gone. Before any
    // menu ran, the style of the game being played.
    static const Chess::Config::BoardConfig* BoardConfig();

    // Settings, wired by the scene.
    Engine::Ref<Engine::SceneObject> backbtn;
    Engine::Ref<Engine::SceneObject> loadingScreen;
    std::string gameSceneName = "main";
    Engine::TexturePtr chosenIcon;
    Engine::TexturePtr notChosenIcon;
    bool playerIsWhite = true;
    Engine::Template loadedBoardTemplate;
    Engine::Template loadedBoardTileTemplate;

    Engine::Ref<LoadManager> loadManager;

    // The menu panel variant in use; none until the first screen report.
    MenuUI* UI() const { return ui.Get(); }

    void Awake() override;
    void Start() override;

    void OnScreenSizeChanged(Engine::Vec2i oldSize, Engine::Vec2i newSize);
    void InitStuff();
    void GetLoadedBoards();
    void DrawLoadedBoard(const SavedGameData& game);
    void OnPlayerSideChanged(bool white);

    // A new game: one player at `level`, or two players for -1.
    void Play(int level);
    void Play2Players();
    // Sets up a one-player game and loads the scene; a level without a bot is refused with an error.
    static void Play(int level, bool playerIsWhite, const std::string& gameSceneName);
    void PlayOldLoad(const std::string& name);
    // Goes on with the game in progress on its own board style; false (nothing changes) when there
    // is none to go on with.
    bool ContinueGameInProgress();
    void RemoveLoadedBoard(const std::string& name);
    void ResetStats();
    void Exit();

    // Shows the loading overlay and loads the scene: at once from the game scene, else a second later.
    static void LoadScene(const std::string& sceneName);
    void PlayAnim();
    void disalbe();

private:
    Engine::Routine LoadSceneAfterDelay(float seconds);
    // Entries and options under every variant, left by an earlier visit, go before the lists are built.
    void ClearListsOfAllVariants();

    Engine::Ref<MenuUI> ui;
};
