/*
 * Carries the visible state of the game panel from one layout variant to the next and keeps canvas
 * and cameras fitted to the screen. On activation a variant copies texts, sprites and open panels
 * from the one before, or sets starting values when there was none, then shows its panel and fits
 * itself. Update fits again only while the panel is shown and the screen size differs from the
 * last one fitted. Controls that need the game controller look it up at each press and do nothing
 * without one.
 */
#include "game/ui/responsive/GameUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "game/management/GameManager.h"
#include "game/ui/responsive/CanvasFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Chess::UI::Responsive {

namespace {

float Aspect(Engine::Vec2i size) {
    // A height of zero or less counts as square, which keeps this division defined.
    return size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
}

// The vertical field of view that shows `widening` times as much as `degrees` does.
float Widened(float degrees, float widening) {
    // Half the angle, in radians. The widening applies to the tangent because the visible extent
    // grows with that, not with the angle: 60 degrees widened by 2 gives about 98, not 120.
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    return std::atan(std::tan(half) * widening) * 360.0f / std::numbers::pi_v<float>;
}

} // namespace

void GameUI::OnActivated(const UIData* oldData) {
    UIData& data = _data;
    if (oldData) {
        // Each widget is copied only when both variants have it, so a variant may leave any of
        // them out.
        if (data.whiteScoreText && oldData->whiteScoreText)
            data.whiteScoreText->text = oldData->whiteScoreText->text;
        if (data.blackScoreText && oldData->blackScoreText)
            data.blackScoreText->text = oldData->blackScoreText->text;
        if (data.gameOverUI && oldData->gameOverUI)
            data.gameOverUI->SetActive(oldData->gameOverUI->IsActiveSelf());
        if (data.gameOverText && oldData->gameOverText) {
            data.gameOverText->text = oldData->gameOverText->text;
            // The colour is part of the result: "Black Won!" must not turn into the template's white.
            data.gameOverText->color = oldData->gameOverText->color;
        }
        if (data.nextLevelUI && oldData->nextLevelUI)
            data.nextLevelUI->SetActive(oldData->nextLevelUI->IsActiveSelf());
        if (data.audioAllowedImage && oldData->audioAllowedImage)
            data.audioAllowedImage->sprite = oldData->audioAllowedImage->sprite;
        if (data.saveUI && oldData->saveUI) data.saveUI->SetActive(oldData->saveUI->IsActiveSelf());
        if (data.saveText && oldData->saveText) data.saveText->SetText(oldData->saveText->GetText());
    } else {
        if (data.gameOverUI) data.gameOverUI->SetActive(false);
        // Variants live for the whole run: a control shown after an earlier game's win must not
        // greet the next game.
        if (data.nextLevelUI) data.nextLevelUI->SetActive(false);
        if (data.audioAllowedImage && GameManager::instance)
            data.audioAllowedImage->sprite = GameManager::instance->audioEnabledSprite;
        if (data.saveUI) data.saveUI->SetActive(false);
    }
    if (Engine::SceneObject* fx = FX()) fx->SetActive(true);
    // An open dialog fills in the date as its name when it is shown; the name typed so far wins.
    if (oldData && data.saveText && oldData->saveText && data.saveUI && data.saveUI->IsActiveSelf())
        data.saveText->SetText(oldData->saveText->GetText());
    FitToScreen();
}

float GameUI::MatchWidthOrHeightFor(Engine::Vec2i screen) const {
    return MatchWidthOrHeight(_size, screen);
}

float GameUI::WideningFor(Engine::Vec2i screen) const {
    // Never below 1, so a wider screen keeps the variant's own view. A 1080x1920 variant (0.5625)
    // on a 1080x2400 screen (0.45) gives 1.25.
    return std::max(1.0f, Aspect(_size) / Aspect(screen));
}

void GameUI::FitToScreen() {
    const Engine::Vec2i screen = Engine::Screen::Size();
    // The canvas is fitted even without a game controller; only the cameras below need one.
    FitCanvasTo(screen);
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const float widening = WideningFor(screen);
    // Starts from the variant's stored angle, not the camera's current one, so repeated fits do
    // not widen the view further and further.
    if (Engine::Camera* cam = game->cam3D.Get()) cam->fieldOfView = Widened(_data.cam3DFieldOfView, widening);
    if (Engine::Camera* cam = game->cam2D.Get()) {
        if (cam->orthographic) {
            // The same view as the field of view gives from the camera's height above the board.
            const float height = std::max(cam->Object().Position().y, 0.01f);
            // Half the angle in radians: at height 10 and 60 degrees the size becomes 10 *
            // tan(30°), about 5.77, before widening.
            const float half = _data.cam2DFieldOfView * std::numbers::pi_v<float> / 360.0f;
            cam->orthographicSize = height * std::tan(half) * widening;
        } else {
            cam->fieldOfView = Widened(_data.cam2DFieldOfView, widening);
        }
    }
}

void GameUI::Update() {
    if (IsShown() && !FittedFor(Engine::Screen::Size())) FitToScreen();
}

void GameUI::ToggleAudio() {
    if (GameManager* game = GameManager::instance.Get()) game->ToggleAudio();
}

void GameUI::ToggleDimensions() {
    if (GameManager* game = GameManager::instance.Get())
        game->SelectDisplayDimension(!game->IsDisplaying3D());
}

void GameUI::NextLevel(bool asWhite) {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    Engine::Store& store = Engine::Store::Current();
    // A missing or zero level becomes 1 and is saved before the controller is called, so it no
    // longer finds 0 in the store.
    if (store.GetInt("Level", 0) == 0) {
        store.SetInt("Level", 1);
        store.Save();
    }
    game->NextLevel(asWhite);
}

void GameUI::Undo() {
    if (GameManager* game = GameManager::instance.Get()) game->Undo();
}

void GameUI::Restart() {
    if (GameManager* game = GameManager::instance.Get()) game->ResetBoard();
}

void GameUI::Menu() {
    if (GameManager* game = GameManager::instance.Get()) game->GoToMenu();
}

void GameUI::Exit() {
    if (GameManager* game = GameManager::instance.Get()) game->Exit();
}

void GameUI::OpenSaveDialog() {
    if (_data.saveUI) _data.saveUI->SetActive(true);
}

} // namespace Chess::UI::Responsive
