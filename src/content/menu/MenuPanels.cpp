/*
 * Builds the main menu for one layout as a set of sub-panels and wires their buttons to a MenuUI
 * component. BuildMenuPanel makes the root, the canvas and the Back button, then calls one builder
 * per sub-panel. Each builder stores its object in the shared ui._data, and the button handlers
 * later move between sub-panels by switching those objects on and off through Show. Only the
 * options panel is left active, so it is the first screen once the whole panel is shown.
 * BuildOnePlayer has to run before BuildTwoPlayers, which reads the caption it stored.
 */
#include "content/menu/MenuPanels.h"

#include "chess/Figure.h"
#include "content/FlatFigures.h"
#include "content/game/GamePanelsStyle.h"
#include "content/game/GamePanelsWidgets.h"
#include "content/menu/MenuTemplates.h"
#include "engine/ui/Canvas.h"
#include "game/ui/CameraWindow.h"
#include "game/ui/ContinueCard.h"
#include "game/ui/ListLayout.h"
#include "game/ui/TextMirror.h"
#include "game/ui/responsive/MenuUI.h"

#include <string>

namespace Content {

namespace {

using Chess::UI::Responsive::MenuUI;
using Engine::Rect;
using Engine::TextAlignment;
using Box = PanelWidgets::Box;

// An empty reference is skipped, so a handler may name a sub-panel that has not been built.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Heading(const PanelWidgets& w, const Box& panel, const MenuPanelLayout& l, const char* text) {
    w.Label(panel, "Heading", l.heading, text, w.TextSize(64), PanelStyle::text, TextAlignment::MiddleCenter);
}

// A sub-panel: everything under the band, shown and hidden as one.
Box SubPanel(const PanelWidgets& w, const Box& canvas, const char* name) {
    return w.Fill(canvas, name);
}

// The live board view with the previous and next arrows either side and the caption under it.
Engine::Text& StyleChooser(const PanelWidgets& w, const Box& panel, const MenuPanelLayout& l, Rect window,
                           MenuUI& ui) {
    // The rectangle holds only the live view. The caption hangs below it, so a layout must keep
    // captionHeight free under window.y: in phone portrait the window starts at 624 and the
    // caption fills 534 to 624.
    const Box view = w.Place(panel, "Board view", window);
    view.object->AddComponent<Chess::UI::CameraWindow>();
    const float arrowHeight = w.Scaled(200), y = window.y + (window.height - arrowHeight) * 0.5f;
    const float inset = w.Scaled(24);
    // The handlers hold ui by reference and run long after this function has returned. That works
    // because ui is the component on the panel's root, not a local.
    w.IconButton(panel, "Previous style", {window.x + inset, y, l.arrowWidth, arrowHeight},
                 PanelIcon::Previous, "Previous", [&ui] { ui.PreviousBoardVisual(); });
    w.IconButton(panel, "Next style",
                 {window.x + window.width - inset - l.arrowWidth, y, l.arrowWidth, arrowHeight},
                 PanelIcon::Next, "Next", [&ui] { ui.NextBoardVisual(); });
    // Callers need the caption back: the one-player panel stores it as chosenBoardText, the
    // two-player panel makes it the target of a mirror.
    return w.Label(
        panel, "Board style", {window.x, window.y - l.captionHeight, window.width, l.captionHeight},
        MenuUI::InitialBoardCaption, w.TextSize(52), PanelStyle::text, TextAlignment::MiddleCenter);
}

// The one sub-panel builder that leaves its panel active; the others end by hiding theirs.
void BuildOptions(const PanelWidgets& w, const Box& canvas, const MenuPanelLayout& l, MenuUI& ui) {
    MenuUI::UIData& data = ui._data;
    const Box options = SubPanel(w, canvas, "Options");
    data.optionsUI = options.object;
    // The first child: shown and hidden together with the options panel.
    const Box buttons = w.Place(options, "Main buttons", l.mainButtons);
    // What four buttons leave of the column is shared by the three spaces between them, so the
    // rows fill it exactly. Phone portrait, with buttons 150 high: 708 - 600 leaves 108, a gap of
    // 36. Row 0 then starts at 80 + 708 - 150 = 638 and row 3 at 80, the column's foot.
    const float gap = (l.mainButtons.height - 4 * w.Scaled(150)) / 3.0f;
    const float height = w.Scaled(150);
    auto row = [&](int i) {
        return Rect{l.mainButtons.x,
                    l.mainButtons.y + l.mainButtons.height - float(i + 1) * height - float(i) * gap,
                    l.mainButtons.width, height};
    };
    // Back is hidden on this first screen, so both ways into a sub-panel have to switch it on as
    // well.
    w.WordButton(buttons, "New game", row(0), "New game", true, [&data] {
        Show(data.optionsUI, false);
        Show(data.newGameUI, true);
        Show(data.backButtonUI, true);
    });
    w.WordButton(buttons, "Load game", row(1), "Load game", false, [&data] {
        Show(data.optionsUI, false);
        Show(data.loadGameUI, true);
        Show(data.backButtonUI, true);
    });
    // Only opens the question; nothing is reset until the card's own Reset button calls ui.Reset.
    w.WordButton(buttons, "Reset progress", row(2), "Reset progress", false,
                 [&data] { Show(data.resetConfirmUI, true); });
    w.WordButton(buttons, "Exit", row(3), "Exit", false, [&ui] { ui.Exit(); });
    Heading(w, options, l, "Chess 3D");
    const Box hero = w.Place(options, "Board view", l.heroWindow);
    hero.object->AddComponent<Chess::UI::CameraWindow>();

    // The game that was being played when the game closed, offered at the foot of the board view.
    const Box continueCard =
        w.CardButton(options, "Continue", l.continueCard, FlatFigureTexture(Chess::Figure::PawnWhite),
                     "Continue", " ", [&ui] { ui.Continue(); });
    // The component sits on the options object rather than on the card, which starts hidden. The
    // lookup of its text depends on CardButton making a child named "Line" that carries a Text.
    auto& offer = options.object->AddComponent<Chess::UI::ContinueCard>();
    offer.card = continueCard.object;
    offer.line = continueCard.object->FindChild("Line")->GetComponent<Engine::Text>();
    continueCard.object->SetActive(false);

    // Reset asks first: a card over the dimmed menu that takes every press until it is answered.
    const Box confirm = w.Fill(options, "Reset question");
    w.Paint(confirm, PanelStyle::backdrop, 0, true);
    const Box card = w.Place(confirm, "Card", l.resetCard);
    w.Paint(card, PanelStyle::surface, 36, true);
    // The card's inner area, 40 in from each side at text scale 1: phone portrait's {60, 80, 960,
    // 560} becomes {100, 120, 880, 480}. The title takes the top 90, the buttons the bottom 140
    // and the text the 250 between.
    const Rect c{l.resetCard.x + w.Scaled(40), l.resetCard.y + w.Scaled(40), l.resetCard.width - w.Scaled(80),
                 l.resetCard.height - w.Scaled(80)};
    const float titleHeight = w.Scaled(90), buttonHeight = w.Scaled(140);
    w.Label(card, "Title", {c.x, c.y + c.height - titleHeight, c.width, titleHeight}, "Reset progress?",
            w.TextSize(56), PanelStyle::text, TextAlignment::MiddleLeft);
    w.Label(card, "Text", {c.x, c.y + buttonHeight, c.width, c.height - titleHeight - buttonHeight},
            "Levels 2 to 8 lock again\nand every saved game is deleted.", w.TextSize(40),
            PanelStyle::mutedText, TextAlignment::MiddleLeft);
    // Two equal buttons with 24 between them: (880 - 24) / 2 = 428, so Reset starts at 100 + 428 +
    // 24 = 552 and ends at 980, the inner area's right edge.
    const float buttonWidth = (c.width - w.Scaled(24)) * 0.5f;
    w.WordButton(card, "Cancel", {c.x, c.y, buttonWidth, buttonHeight}, "Cancel", false,
                 [&data] { Show(data.resetConfirmUI, false); });
    w.WordButton(card, "Reset", {c.x + buttonWidth + w.Scaled(24), c.y, buttonWidth, buttonHeight}, "Reset",
                 true, [&ui, &data] {
                     ui.Reset();
                     Show(data.resetConfirmUI, false);
                 });
    data.resetConfirmUI = confirm.object;
    confirm.object->SetActive(false);
}

void BuildNewGame(const PanelWidgets& w, const Box& canvas, const MenuPanelLayout& l, MenuUI& ui) {
    MenuUI::UIData& data = ui._data;
    const Box panel = SubPanel(w, canvas, "New game");
    data.newGameUI = panel.object;
    Heading(w, panel, l, "New game");
    // DisplayLevels is called on every press, once the one-player panel is shown, and not while
    // the menu is being built.
    w.CardButton(panel, "One player", l.onePlayerCard, FlatFigureTexture(Chess::Figure::KingWhite),
                 "One player", "Against the computer", [&ui, &data] {
                     Show(data.newGameUI, false);
                     Show(data._1PlayerUI, true);
                     ui.DisplayLevels();
                 });
    // Neither card touches the Back button: it was already switched on by the way in from the
    // options panel.
    w.CardButton(panel, "Two players", l.twoPlayersCard, FlatFigureTexture(Chess::Figure::KingBlack),
                 "Two players", "On this device", [&data] {
                     Show(data.newGameUI, false);
                     Show(data._2PlayersUI, true);
                 });
    panel.object->SetActive(false);
}

void BuildOnePlayer(const PanelWidgets& w, const Box& canvas, const MenuPanelLayout& l, MenuUI& ui) {
    MenuUI::UIData& data = ui._data;
    const Box panel = SubPanel(w, canvas, "One player");
    data._1PlayerUI = panel.object;
    Heading(w, panel, l, "One player");
    // Both sides share the row equally: (960 - 24) / 2 = 468 in phone portrait, which puts Black
    // at 60 + 468 + 24 = 552.
    const float gap = w.Scaled(24), half = (l.sides.width - gap) * 0.5f;
    // The mark parameter is bound to a field of data, so each call leaves its ring image where
    // MenuUI can reach it. The handler copies white, because the parameter is gone by the time the
    // button is pressed.
    auto side = [&](const char* name, float x, Chess::Figure king, const char* title, bool white,
                    Engine::Ref<Engine::Image>& mark) {
        const Rect rect{x, l.sides.y, half, l.sides.height};
        const Box button = w.CardButton(panel, name, rect, FlatFigureTexture(king), title, "",
                                        [&ui, white] { ui.SetPlayerSide(white); });
        const float markSide = w.Scaled(64);
        Engine::Image& image = w.Icon(button, "Chosen",
                                      {rect.x + rect.width - w.Scaled(24) - markSide,
                                       rect.y + (rect.height - markSide) * 0.5f, markSide, markSide},
                                      PanelIcon::Ring, PanelStyle::accent);
        mark = &image;
    };
    side("Play as White", l.sides.x, Chess::Figure::KingWhite, "White", true, data.whiteSideImage);
    side("Play as Black", l.sides.x + half + gap, Chess::Figure::KingBlack, "Black", false,
         data.blackSideImage);
    data.chosenBoardText = &StyleChooser(w, panel, l, l.styleWindow, ui);
    // The container is left empty and handed on through levelsParent. Its rectangle is two rows
    // and one spacing high in the layouts, so four columns make room for eight cells.
    const Box levels = w.Place(panel, "Levels", l.levels);
    auto& grid = levels.object->AddComponent<Chess::UI::ListLayout>();
    grid.columns = 4;
    grid.cellHeight = l.levelHeight;
    grid.spacing = w.Scaled(24);
    data.levelsParent = levels.object;
    panel.object->SetActive(false);
}

void BuildTwoPlayers(const PanelWidgets& w, const Box& canvas, const MenuPanelLayout& l, MenuUI& ui) {
    MenuUI::UIData& data = ui._data;
    const Box panel = SubPanel(w, canvas, "Two players");
    data._2PlayersUI = panel.object;
    Heading(w, panel, l, "Two players");
    // This chooser has its own window and arrows, but they call the same two methods on the same
    // MenuUI as the one-player chooser.
    Engine::Text& caption = StyleChooser(w, panel, l, l.twoStyleWindow, ui);
    auto& mirror = panel.object->AddComponent<Chess::UI::TextMirror>();
    mirror.target = &caption;
    // The one-player panel's caption is the one the chooser writes; this one follows it.
    mirror.source = data.chosenBoardText;
    w.Label(panel, "Note", l.twoNote, "Take turns on this device:\nthe board turns to the side to move.",
            w.TextSize(40), PanelStyle::mutedText, TextAlignment::MiddleCenter);
    w.WordButton(panel, "Play", l.twoPlay, "Play", true, [&ui] { ui.New2Player(); });
    panel.object->SetActive(false);
}

void BuildLoadGame(const PanelWidgets& w, const Box& canvas, const MenuPanelLayout& l, MenuUI& ui) {
    MenuUI::UIData& data = ui._data;
    const Box panel = SubPanel(w, canvas, "Load game");
    data.loadGameUI = panel.object;
    Heading(w, panel, l, "Load game");
    // Two bodies fill the same area, the list and the notice for an empty one. The list starts on
    // and the notice off; data keeps both so that they can be swapped.
    const Box something = w.Fill(panel, "Saved games");
    const Box list = w.Place(something, "List", l.savedList);
    auto& layout = list.object->AddComponent<Chess::UI::ListLayout>();
    layout.columns = 1;
    layout.cellHeight = l.savedRowHeight;
    layout.spacing = w.Scaled(24);
    layout.scrolls = true;
    data.somethingToLoadUI = something.object;
    data.loadedBoardsParent = list.object;

    const Box nothing = w.Fill(panel, "No saved games");
    const Box card = w.Place(nothing, "Card", l.nothingCard);
    w.Paint(card, PanelStyle::surface, 36, true);
    const Rect c = l.nothingCard;
    // Heights are fractions of the card, so the two texts stay apart whatever its size. On a card
    // 420 high the text spans 63 to 210 and the title 231 to 357, measured from the card's foot.
    w.Label(card, "Title",
            {c.x + w.Scaled(40), c.y + c.height * 0.55f, c.width - w.Scaled(80), c.height * 0.3f},
            "No saved games yet", w.TextSize(56), PanelStyle::text, TextAlignment::MiddleCenter);
    w.Label(card, "Text",
            {c.x + w.Scaled(40), c.y + c.height * 0.15f, c.width - w.Scaled(80), c.height * 0.35f},
            "Save a game with its Save button\nand it waits for you here.", w.TextSize(40),
            PanelStyle::mutedText, TextAlignment::MiddleCenter);
    data.nothingToLoadUI = nothing.object;
    nothing.object->SetActive(false);
    panel.object->SetActive(false);
}

// The one Back button: from a kind of game back to the choice of games, from anything else back to
// the first screen.
void BuildBand(const PanelWidgets& w, const Box& canvas, const MenuPanelLayout& l, MenuUI& ui) {
    MenuUI::UIData& data = ui._data;
    w.Paint(w.Place(canvas, "Band", l.band), PanelStyle::band, 0, true);
    // The handler looks the panels up in data when pressed, not now: the band is built first,
    // while those references are still unset. From One player the first press leads to New game
    // with the button still showing, the second to the options panel, where the button hides
    // itself.
    Engine::Button& back = w.IconButton(canvas, "Back", l.back, PanelIcon::Previous, "Back", [&data] {
        const bool inKind = (data._1PlayerUI && data._1PlayerUI->IsActiveSelf()) ||
                            (data._2PlayersUI && data._2PlayersUI->IsActiveSelf());
        if (inKind) {
            Show(data._1PlayerUI, false);
            Show(data._2PlayersUI, false);
            Show(data.newGameUI, true);
            return;
        }
        Show(data.newGameUI, false);
        Show(data.loadGameUI, false);
        Show(data.optionsUI, true);
        // Child 0 is "Main buttons" because BuildOptions places it first; anything put ahead of it
        // there would be switched on instead.
        if (data.optionsUI && data.optionsUI->ChildCount() > 0) data.optionsUI->Child(0)->SetActive(true);
        Show(data.backButtonUI, false);
    });
    back.Object().SetTag(LoadingTag);
    data.backButtonUI = &back.Object();
}

Engine::SceneObject& BuildMenuPanel(Engine::Scene& scene, const MenuPanelLayout& l) {
    Engine::SceneObject& root = scene.CreateObject(std::string("Menu UI ") + l.name);
    auto& ui = root.AddComponent<MenuUI>();
    ui._size = l.size;
    // The canvas goes on a child, so hiding the panel leaves the root and its MenuUI active.
    Engine::SceneObject& fx = scene.CreateObject("Panel", &root);
    auto& canvas = fx.AddComponent<Engine::Canvas>();
    canvas.referenceResolution = {float(l.size.x), float(l.size.y)};
    ui._fx = &fx;
    // Lives only as long as this build, so no button handler may capture it; they take ui, its
    // data and plain values.
    const PanelWidgets w(scene, {float(l.size.x), float(l.size.y)}, l.textScale);
    const Box board = w.Canvas(fx);
    BuildBand(w, board, l, ui);
    // The one-player panel first: the two-player panel's caption follows the one it makes.
    BuildOnePlayer(w, board, l, ui);
    BuildTwoPlayers(w, board, l, ui);
    BuildNewGame(w, board, l, ui);
    BuildLoadGame(w, board, l, ui);
    BuildOptions(w, board, l, ui);
    // The band's Back button over every sub-panel.
    ui._data.backButtonUI->SetSiblingIndex(fx.ChildCount() - 1);
    // The options panel comes first and has nothing to go back to.
    ui._data.backButtonUI->SetActive(false);
    fx.SetActive(false);
    return root;
}

} // namespace

Engine::Template MenuPanelTemplate(const MenuPanelLayout& layout) {
    // Captures the layout by reference and reads it whenever the template runs, so the layout must
    // outlive the template; a temporary must not be passed in.
    return [&layout](Engine::Scene& scene) -> Engine::SceneObject& { return BuildMenuPanel(scene, layout); };
}

std::vector<Engine::Template> MenuPanelTemplates() {
    std::vector<Engine::Template> templates;
    // These references point into the static vector behind MenuPanelLayouts, so they stay valid
    // for the templates that keep them.
    for (const MenuPanelLayout& layout : MenuPanelLayouts()) templates.push_back(MenuPanelTemplate(layout));
    return templates;
}

} // namespace Content
