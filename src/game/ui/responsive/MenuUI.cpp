/*
 * Hands the menu's state over between layout variants and passes its controls on to the live menu,
 * level and board style controllers. On activation a variant either takes over open panels,
 * caption, side sprites and list entries from the one before, or resets to the opening state with
 * the options showing. Only then is its panel shown and the canvas fitted. Update repeats the fit
 * when the screen size changes while the panel is on view.
 */
#include "game/ui/responsive/MenuUI.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/management/LevelsManager.h"
#include "game/management/MenuManager.h"
#include "game/management/config/BoardConfigManager.h"
#include "game/ui/responsive/CanvasFit.h"

namespace Chess::UI::Responsive {

namespace {

void CopyActive(const Engine::Ref<Engine::SceneObject>& to, const Engine::Ref<Engine::SceneObject>& from) {
    // Reads the object's own flag, not its visibility in the hierarchy, so an open sub-panel still
    // counts as open when a parent is hidden.
    if (to && from) to->SetActive(from->IsActiveSelf());
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Takes the old parent's first child until none is left, so that the children keep their order.
void MoveChildren(const Engine::Ref<Engine::SceneObject>& from, const Engine::Ref<Engine::SceneObject>& to) {
    // The same-parent check is needed for the loop below to end: giving a child the parent it
    // already has would never bring the count down to zero.
    if (!from || !to || from.Get() == to.Get()) return;
    while (from->ChildCount() > 0) from->Child(0)->SetParent(to.Get(), Engine::Placement::KeepLocal);
}

} // namespace

void MenuUI::OnActivated(const UIData* oldData) {
    UIData& data = _data;
    if (oldData) {
        if (data.optionsUI && oldData->optionsUI) {
            const bool open = oldData->optionsUI->IsActiveSelf();
            data.optionsUI->SetActive(open);
            // The first child takes the panel's flag, not that of the old variant's child, so the
            // two stay in step.
            if (data.optionsUI->ChildCount() > 0) data.optionsUI->Child(0)->SetActive(open);
        }
        CopyActive(data.newGameUI, oldData->newGameUI);
        CopyActive(data.backButtonUI, oldData->backButtonUI);
        CopyActive(data.loadGameUI, oldData->loadGameUI);
        CopyActive(data._1PlayerUI, oldData->_1PlayerUI);
        CopyActive(data._2PlayersUI, oldData->_2PlayersUI);
        if (data.chosenBoardText && oldData->chosenBoardText)
            data.chosenBoardText->text = oldData->chosenBoardText->text;
        if (data.whiteSideImage && oldData->whiteSideImage)
            data.whiteSideImage->sprite = oldData->whiteSideImage->sprite;
        if (data.blackSideImage && oldData->blackSideImage)
            data.blackSideImage->sprite = oldData->blackSideImage->sprite;
        CopyActive(data.somethingToLoadUI, oldData->somethingToLoadUI);
        CopyActive(data.nothingToLoadUI, oldData->nothingToLoadUI);
        CopyActive(data.resetConfirmUI, oldData->resetConfirmUI);
        // List entries are moved, not copied: the variants share one set of objects, and the old
        // variant's parents are left empty when the new one has parents to take them.
        MoveChildren(oldData->loadedBoardsParent, data.loadedBoardsParent);
        MoveChildren(oldData->levelsParent, data.levelsParent);
    } else {
        if (data.optionsUI) {
            data.optionsUI->SetActive(true);
            if (data.optionsUI->ChildCount() > 0) data.optionsUI->Child(0)->SetActive(true);
        }
        SetActive(data.newGameUI, false);
        SetActive(data.backButtonUI, false);
        SetActive(data.loadGameUI, false);
        SetActive(data._1PlayerUI, false);
        SetActive(data._2PlayersUI, false);
        if (data.chosenBoardText) data.chosenBoardText->text = InitialBoardCaption;
        SetActive(data.somethingToLoadUI, true);
        SetActive(data.nothingToLoadUI, false);
        // A question left open on an earlier visit must not greet this one.
        SetActive(data.resetConfirmUI, false);
    }
    // Comes after the state is in place, so the panel does not come up with the template's own
    // sub-panels and captions.
    if (Engine::SceneObject* fx = FX()) fx->SetActive(true);
    FitToScreen();
}

void MenuUI::FitToScreen() {
    FitCanvasTo(Engine::Screen::Size());
}

void MenuUI::Update() {
    // FitToScreen remembers the size it fitted, so this runs once per size change; a hidden
    // variant is left alone.
    if (IsShown() && !FittedFor(Engine::Screen::Size())) FitToScreen();
}

void MenuUI::DisplayLevels() {
    // Looked up at each call, as in the handlers below, so a press without a live controller does
    // nothing.
    if (LevelsManager* levels = LevelsManager::instance.Get()) levels->ApplyAnims();
}

void MenuUI::Reset() {
    if (MenuManager* menu = MenuManager::instance.Get()) menu->ResetStats();
}

void MenuUI::Continue() {
    if (MenuManager* menu = MenuManager::instance.Get()) menu->ContinueGameInProgress();
}

void MenuUI::Exit() {
    if (MenuManager* menu = MenuManager::instance.Get()) menu->Exit();
}

void MenuUI::SetPlayerSide(bool white) {
    if (MenuManager* menu = MenuManager::instance.Get()) menu->OnPlayerSideChanged(white);
}

void MenuUI::PreviousBoardVisual() {
    if (BoardConfigManager* styles = BoardConfigManager::instance.Get()) styles->Previous();
}

void MenuUI::NextBoardVisual() {
    if (BoardConfigManager* styles = BoardConfigManager::instance.Get()) styles->Next();
}

void MenuUI::New2Player() {
    if (MenuManager* menu = MenuManager::instance.Get()) menu->Play(-1);
}

} // namespace Chess::UI::Responsive
