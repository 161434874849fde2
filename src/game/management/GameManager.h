#pragma once

#include "chess/BoardState.h"
#include "chess/Figure.h"
#include "chess/InitialPosition.h"
#include "chess/ai/Bot.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/util/Math.h"
#include "game/management/config/SavedGameData.h"
#include "game/ui/responsive/GameUIData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Chess::Config {
struct BoardConfig;
}

namespace Chess::UI::Responsive {
class GameUI;
}

class AdsManager;
class GameInProgressKeeper;
class BoardVisuals;
class TileVisual;

// The controller of the game scene: the game in progress, taps on the board, moves and their sounds, the
// bot's turns, the end of a game, undo and restart, saving, and the two views. The static members carry a
// game's set-up from the menu into the game scene and live for the whole run.
class GameManager : public Engine::Behaviour {
public:
    using GameUI = Chess::UI::Responsive::GameUI;
    using GameUIData = Chess::UI::Responsive::GameUIData;

    // Game-wide state.
    static std::unique_ptr<Chess::AI::Bot> bot;
    static bool playerIsWhite;
    static int level; // 1..8, or -1 for two players
    static int whiteScore;
    static int blackScore;
    static Engine::Ref<GameManager> instance;
    static std::optional<Chess::Config::SavedGameData> savedGameData;
    static constexpr const Chess::Tiles& initialTiles = Chess::initialTiles;
    static const Chess::BoardStatePtr& initialState();

    static const Chess::BoardStatePtr& CurrentBoard() { return currentBoard; }
    static const Chess::Config::BoardConfig* CurrentBoardConfig() { return currentBoardConfig; }
    static bool IsPlayingAgainstBot() { return bot != nullptr; }
    static bool IsWhitesTurn() { return currentBoard->whiteTurnNext; }
    static bool IsPlayerTurn() { return !IsPlayingAgainstBot() || IsWhitesTurn() == playerIsWhite; }
    // Which side of the board is on view: the player's against the bot, the side to move otherwise.
    static bool IsDisplayingWhiteSide();

    // Entry points, called just before the game scene is loaded. The board style must live for the run.
    static void Init1PlayerGame(const Chess::Config::BoardConfig& boardConfig, bool playerIsWhite, int level);
    static void Init2PlayerGame(const Chess::Config::BoardConfig& boardConfig);
    static void LoadGame(const Chess::Config::BoardConfig& boardConfig,
                         const Chess::Config::SavedGameData& data);
    // Sets up the game that was being played when the game last closed, on its own style among
    // `styles`. Returns what was wrong (none kept, a damaged one, a style that is gone: then it is
    // dropped), or an empty string.
    static std::string ContinueGameInProgress(const std::vector<const Chess::Config::BoardConfig*>& styles);

    // Settings, wired by the scene before it wakes.
    Engine::Ref<::AdsManager> AdsManager;
    // Told when the game is left for the menu, so that the game in progress is not offered again.
    Engine::Ref<GameInProgressKeeper> keeper;
    std::uint32_t tilesLayer = 0;
    Engine::Ref<Engine::Camera> cam3D;
    Engine::Ref<Engine::Camera> cam2D;
    std::string menuSceneName = "menu";
    float stopBotAfter = 6.0f;
    Engine::Rgba drawColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Engine::SceneObject> boardParent;
    Engine::TexturePtr audioEnabledSprite;
    Engine::TexturePtr audioDisabledSprite;
    Engine::Ref<Engine::AudioSource> source3D;
    Engine::Ref<Engine::AudioSource> source2D;
    Engine::AudioClipPtr winSound, loseSound, killSound, checkSound, drawSound, moveSound, invalidMoveSound,
        pawnAscensionSound, selectSound, unselectSound, castlingSound;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Play.
    void MakeMove(Chess::BoardStatePtr nextState);
    void UnSelect(bool withSound);
    std::vector<std::string> GetMovesFromPoint(std::string_view from) const;

    // Bot turns.
    void CheckIfBotStarts();
    void MakeBotMove();

    // The panel's controls.
    void GameOver();
    void ResetBoard();
    void Undo(int amount);
    void Undo();
    void GoToMenu();
    void NextLevel(bool asWhite);
    void ToggleAudio();
    void Exit();
    void SaveBoard(const std::string& name);
    void Switch2D3D();
    void SelectDisplayDimension(bool newModeIs3D);

    bool IsGameOver() const { return !currentBoard->CanMakeMove(); }
    bool BotIsThinking() const { return botIsThinking; }
    bool IsDisplaying3D() const;
    Engine::Camera* CurrentCamera() const;
    Engine::AudioSource* CurrentAudioSource() const;
    GameUI* UI() const { return ui.Get(); }
    GameUIData* Data() const;

    // For whoever watches the game (tests, tools).
    const Chess::BoardStateList& States() const { return states; }
    const std::vector<std::string>& Moves() const { return moves; }
    int MoveNumber() const { return moveNumber; }
    bool AudioAllowed() const { return audioAllowed; }
    TileVisual* SelectedFrom() const { return selectedFrom.Get(); }

private:
    static Chess::BoardStatePtr currentBoard;
    static const Chess::Config::BoardConfig* currentBoardConfig;

    void Init();
    void InitNewBoard();
    void InitSavedBoard();
    void CheckRayCast(Engine::Vec3 point);
    void OnTileClicked(TileVisual& tile);
    bool IsCurrentTurnFigure(Chess::Figure figure) const;
    void Select(TileVisual& tile);
    void CheckForMove(TileVisual& tile);
    bool CanMoveFromPoint(std::string_view from) const;
    void PushBoard(Chess::BoardStatePtr board);
    void RenderBoard(const Chess::BoardStatePtr& board);
    void PlaySound(const Engine::AudioClipPtr& sound);
    const Engine::AudioClipPtr& MoveSound(const Chess::BoardState& state) const;
    void UpdateScoresUI();
    Engine::Routine BotMoveRoutine();
    Engine::Routine StopBotSoonRoutine();
    void EndBotTurn();
    void SnapCameras();
    void OnScreenFlipped(Engine::Vec2i oldSize, Engine::Vec2i newSize);
    void ReplayWithoutMenu();

    bool botIsThinking = false;
    Chess::BoardStateList states;
    std::vector<std::string> moves;
    Engine::Ref<BoardVisuals> visuals;
    Engine::RoutineHandle botRoutine;
    Engine::RoutineHandle stopBotRoutine;
    // The bot turn that has not made its move yet, if one runs: a second one must not start beside it.
    Engine::RoutineHandle unmovedBotTurn;
    Engine::Ref<TileVisual> selectedFrom;
    int moveNumber = 0;
    Engine::Ref<GameUI> ui;
    bool audioAllowed = true;
};
