/*
 * Builds the game's user interface for one screen layout: camera spots, score chips, move list,
 * buttons, the end-of-game card and the save dialog. A template calls the panel builder, which
 * creates a root with the GameUI component, hangs a canvas below it and passes both to the smaller
 * builders. They store pointers to the widgets that change during play in GameUI's data, while the
 * buttons call back into GameUI or the save dialog's manager. Rects are in the layout's own units
 * with y running up, also for boxes nested in others.
 */
#include "content/game/GamePanels.h"

#include "content/Loader.h"
#include "content/game/GamePanelsCameras.h"
#include "content/game/GamePanelsStyle.h"
#include "content/game/GamePanelsWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/management/LoadManager.h"
#include "game/management/SaveInputManager.h"
#include "game/management/ScreenManager.h"
#include "game/ui/InputCaret.h"
#include "game/ui/MoveListUI.h"
#include "game/ui/ResultCard.h"
#include "game/ui/ScoreCaptions.h"
#include "game/ui/responsive/GameUI.h"

#include <algorithm>
#include <string>

namespace Content {

namespace {

using Chess::UI::Responsive::GameUI;
using Engine::Rect;
using Engine::TextAlignment;
using Box = PanelWidgets::Box;

// The size loses `by` at both ends: a rect 100 wide inset by 24 starts 24 further in and is 52
// wide.
Rect Inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// Pointers into the scene, which owns the objects; the panel builder passes them on to GameUI's
// data and to ScoreCaptions.
struct ScoreChip {
    Engine::Text* score;
    Engine::Text* caption;
    Engine::SceneObject* toMove;
};

// A side's score: its colour, who plays it, the number, and a bar while it is that side's move.
ScoreChip BuildScoreChip(const PanelWidgets& w, const Box& canvas, const char* name, Rect rect, bool white) {
    const Box chip = w.Place(canvas, name, rect);
    w.Paint(chip, PanelStyle::surface, 24, true);
    const float pad = w.Scaled(20), swatch = w.Scaled(64);
    const Rect swatchRect{rect.x + pad, rect.y + (rect.height - swatch) * 0.5f, swatch, swatch};
    w.Icon(chip, "Side", swatchRect, PanelIcon::Disc, white ? PanelStyle::whiteSide : PanelStyle::blackSide);
    w.Icon(chip, "Rim", swatchRect, PanelIcon::Ring, PanelStyle::mutedText);
    // The text gets what is left between the swatch and the right padding, so a narrower chip
    // costs text width and not swatch size.
    const float textX = swatchRect.x + swatch + w.Scaled(18), textWidth = rect.x + rect.width - pad - textX;
    const float captionHeight = float(w.TextSize(36)) * 1.3f;
    // The chip is laid out from both ends: the caption hangs from `top` and the score fills the
    // space between it and the bar. With scaled sizes taken at face value and a chip 200 high at y
    // = 0, top is 186, the caption starts at 186 - 46.8 = 139.2 and the score runs from 16 up to
    // there.
    const float top = rect.y + rect.height - w.Scaled(14);
    Engine::Text& caption =
        w.Label(chip, "Caption", {textX, top - captionHeight, textWidth, captionHeight},
                white ? "White" : "Black", w.TextSize(36), PanelStyle::mutedText, TextAlignment::MiddleLeft);
    Engine::Text& score = w.Label(
        chip, "Score", {textX, rect.y + w.Scaled(16), textWidth, top - captionHeight - rect.y - w.Scaled(16)},
        "0", w.TextSize(80), PanelStyle::text, TextAlignment::MiddleLeft);
    // The bar starts 8 above the chip's bottom and is 8 high, so it ends at 16, just where the
    // score's rect begins. Changing one of these numbers means changing the other.
    const Box bar =
        w.Place(chip, "To move",
                {rect.x + w.Scaled(24), rect.y + w.Scaled(8), rect.width - w.Scaled(48), w.Scaled(8)});
    w.Paint(bar, PanelStyle::accent, 4, false);
    return {&score, &caption, bar.object};
}

// The end-of-game card: the result with Restart, and under it the card that goes on to the next
// level, shown only with the first.
void BuildGameOver(const PanelWidgets& w, const Box& canvas, const GamePanelLayout& l, GameUI& ui) {
    GameUI::UIData& data = ui._data;
    const Box card = w.Place(canvas, "Game over", l.resultCard);
    Engine::Image& ground = w.Paint(card, PanelStyle::darkCard, 32, true);
    const Rect r = l.resultCard;
    const float pad = w.Scaled(28);
    // A card 1000 by 400 has a ratio of 2.5 and gets the button to the right of the text; one of
    // 800 by 400 has 2.0 and gets it below.
    const bool wide = r.width > 2.2f * r.height;
    Rect textRect, restartRect;
    if (wide) {
        // The cap keeps the button inside the padding when the card is lower than button and
        // padding together.
        const float restartWidth = w.Scaled(280), restartHeight = std::min(w.Scaled(136), r.height - 2 * pad);
        restartRect = {r.x + r.width - pad - restartWidth, r.y + (r.height - restartHeight) * 0.5f,
                       restartWidth, restartHeight};
        // The text starts 8 beyond the padding but its width allows for two paddings only, so it
        // ends 28 - 8 = 20 scaled units short of the button.
        textRect = {r.x + pad + w.Scaled(8), r.y, restartRect.x - r.x - 2 * pad, r.height};
    } else {
        const float restartHeight = w.Scaled(136);
        restartRect = {r.x + pad, r.y + pad, r.width - 2 * pad, restartHeight};
        // The text takes all the height from the button's top edge to the card's top, and is
        // centred in it.
        textRect = {r.x + pad, restartRect.y + restartHeight, r.width - 2 * pad,
                    r.y + r.height - restartRect.y - restartHeight};
    }
    Engine::Text& result = w.Label(card, "Result", textRect, "", w.TextSize(wide ? 88 : 72), PanelStyle::text,
                                   wide ? TextAlignment::MiddleLeft : TextAlignment::MiddleCenter);
    // The callbacks keep a reference to `ui`, so that component has to outlive the buttons; it
    // sits on the root from which the whole panel hangs.
    w.WordButton(card, "Play again", restartRect, "Restart", true, [&ui] { ui.Restart(); });
    auto& colours = card.object->AddComponent<Chess::UI::ResultCard>();
    colours.result = &result;
    colours.card = &ground;
    colours.darkCard = PanelStyle::darkCard;
    colours.lightCard = PanelStyle::lightCard;

    // A child of the result card although its rect comes straight from the layout: hiding the card
    // hides this one too.
    const Box next = w.Place(card, "Next level", l.nextLevelCard);
    w.Paint(next, PanelStyle::surface, 32, true);
    const Rect n = l.nextLevelCard;
    // Two equal buttons share the width: 900 with paddings of 28 and a gap of 24 leaves (900 - 56
    // - 24) / 2 = 410 for each.
    const float gap = w.Scaled(24), buttonWidth = (n.width - 2 * pad - gap) * 0.5f;
    const float buttonHeight = std::min(n.height - 2 * pad, w.Scaled(180));
    const float buttonY = n.y + (n.height - buttonHeight) * 0.5f;
    w.WordButton(next, "As White", {n.x + pad, buttonY, buttonWidth, buttonHeight}, "Next level as White",
                 true, [&ui] { ui.NextLevel(true); });
    w.WordButton(next, "As Black", {n.x + pad + buttonWidth + gap, buttonY, buttonWidth, buttonHeight},
                 "Next level as Black", true, [&ui] { ui.NextLevel(false); });

    data.gameOverUI = card.object;
    data.gameOverText = &result;
    data.nextLevelUI = next.object;
    // The card starts hidden, so the pointers stored above are what GameUI has to reach it by.
    card.object->SetActive(false);
}

// The save dialog: it dims the game behind it and takes every press until it is closed.
void BuildSaveDialog(Engine::Scene& scene, const PanelWidgets& w, const Box& canvas, const GamePanelLayout& l,
                     GameUI& ui) {
    (void)scene;
    // The dialog object fills the whole canvas and its backdrop is painted as a press target,
    // which is what keeps presses from the controls behind it.
    const Box dialog = w.Fill(canvas, "Save dialog");
    w.Paint(dialog, PanelStyle::backdrop, 0, true);
    // Added before the widgets because the field's subscription and both buttons capture a
    // reference to it.
    auto& manager = dialog.object->AddComponent<SaveInputManager>();
    const Box card = w.Place(dialog, "Card", l.saveCard);
    w.Paint(card, PanelStyle::surface, 36, true);
    const Rect c = Inset(l.saveCard, w.Scaled(40));
    const float titleHeight = w.Scaled(80), buttonHeight = w.Scaled(136), fieldHeight = w.Scaled(130);
    w.Label(card, "Title", {c.x, c.y + c.height - titleHeight, c.width, titleHeight}, "Save game",
            w.TextSize(52), PanelStyle::text, TextAlignment::MiddleLeft);
    // Buttons stand at the bottom and the title at the top; the field is centred in the rest. With
    // 600 of height inside the card, 600 - 80 - 136 - 130 = 254 is free, so the field starts 136 +
    // 127 = 263 up.
    const float fieldY = c.y + buttonHeight + (c.height - titleHeight - buttonHeight - fieldHeight) * 0.5f;
    const Rect fieldRect{c.x, fieldY, c.width, fieldHeight};
    const Box fieldBox = w.Place(card, "Name", fieldRect);
    w.Paint(fieldBox, PanelStyle::inset, 20, true);
    auto& field = fieldBox.object->AddComponent<Engine::InputField>();
    field.characterLimit = 40;
    // The proposed name (the date and time) gives way to the first key the player types.
    field.replaceOnFocus = true;
    const Rect textRect = Inset(fieldRect, w.Scaled(24));
    // Caret and text share rect, type size and alignment, so that a caret placed by its position
    // in the line falls in step with the typed letters. Change them together.
    Engine::Text& caret = w.Label(fieldBox, "Caret", textRect, "", w.TextSize(44), PanelStyle::accent,
                                  TextAlignment::MiddleLeft);
    Engine::Text& text =
        w.Label(fieldBox, "Text", textRect, "", w.TextSize(44), PanelStyle::text, TextAlignment::MiddleLeft);
    field.textComponent = &text;
    auto& typing = fieldBox.object->AddComponent<Chess::UI::InputCaret>();
    typing.field = &field;
    typing.caret = &caret;
    typing.textColour = PanelStyle::text;
    typing.selectedColour = PanelStyle::accent;
    manager.field = &field;
    field.onValueChanged.Subscribe(manager,
                                   [&manager](const std::string& value) { manager.OnTextChanged(value); });
    const float gap = w.Scaled(24), buttonWidth = (c.width - gap) * 0.5f;
    w.WordButton(card, "Cancel", {c.x, c.y, buttonWidth, buttonHeight}, "Cancel", false,
                 [&manager] { manager.Close(); });
    w.WordButton(card, "Save now", {c.x + buttonWidth + gap, c.y, buttonWidth, buttonHeight}, "Save", true,
                 [&manager] { manager.Save(); });
    ui._data.saveUI = dialog.object;
    ui._data.saveText = &field;
    dialog.object->SetActive(false);
}

// Builds one panel under a new root and returns it with its canvas switched off. GameUI is added
// first because the button callbacks and the data pointers refer to it.
Engine::SceneObject& BuildGamePanel(Engine::Scene& scene, const GamePanelLayout& l) {
    Engine::SceneObject& root = scene.CreateObject(std::string("Game UI ") + l.name);
    auto& ui = root.AddComponent<GameUI>();
    ui._size = l.size;
    GameUI::UIData& data = ui._data;
    const Engine::Vec2 size(float(l.size.x), float(l.size.y));

    // Only White's view is fitted to the board area; Black's is derived from it, so both sides see
    // the board at the same size and place on the screen.
    const CameraSpot white = FitWhitesCameraSpot(l.boardArea, size, l.fieldOfView3D, l.pitch);
    const CameraSpot black = BlacksSpotOf(white);
    Engine::SceneObject& whiteSpot = scene.CreateObject("Whites Camera Spot", &root);
    whiteSpot.SetLocalPosition(white.position);
    whiteSpot.SetLocalRotation(white.rotation);
    Engine::SceneObject& blackSpot = scene.CreateObject("Blacks Camera Spot", &root);
    blackSpot.SetLocalPosition(black.position);
    blackSpot.SetLocalRotation(black.rotation);
    data.whitesCameraSpot = &whiteSpot;
    data.blacksCameraSpot = &blackSpot;
    data.cam3DFieldOfView = l.fieldOfView3D;
    data.cam2DFieldOfView = Fit2DFieldOfView(l.boardArea, size);

    Engine::SceneObject& fx = scene.CreateObject("Panel", &root);
    auto& canvas = fx.AddComponent<Engine::Canvas>();
    // The canvas takes the layout's size as its reference, so the layout's rects can be used as
    // canvas units without conversion.
    canvas.referenceResolution = size;
    ui._fx = &fx;
    const PanelWidgets w(scene, size, l.textScale);
    const Box board = w.Canvas(fx);

    for (std::size_t i = 0; i < l.bands.size(); ++i)
        w.Paint(w.Place(board, "Band " + std::to_string(i), l.bands[i]), PanelStyle::band, 0, true);

    const ScoreChip whiteChip = BuildScoreChip(w, board, "White score", l.whiteScore, true);
    const ScoreChip blackChip = BuildScoreChip(w, board, "Black score", l.blackScore, false);
    data.whiteScoreText = whiteChip.score;
    data.blackScoreText = blackChip.score;
    auto& captions = fx.AddComponent<Chess::UI::ScoreCaptions>();
    captions.whiteCaption = whiteChip.caption;
    captions.blackCaption = blackChip.caption;
    captions.whiteToMove = whiteChip.toMove;
    captions.blackToMove = blackChip.toMove;

    // The moves so far on one line, on a ground that takes no press: nothing here is the board's.
    const Box moves = w.Place(board, "Moves", l.moveList);
    w.Paint(moves, PanelStyle::surface, 20, false);
    const int movesSize = w.TextSize(40);
    // Size and margin also decide how many characters fit further down: a list 1000 wide with type
    // 40 and margin 24 holds (1000 - 48) / (40 * 0.6) = 39.67, cut to 39.
    const float movesMargin = w.Scaled(24);
    // The line stretches with its ground when a wider screen stretches the panel.
    const Box movesLine = w.Fill(moves, "Text");
    // On a stretched rect sizeDelta is the difference from the parent's size, so a negative value
    // of two margins leaves one margin free on each side at whatever width the panel has.
    movesLine.object->GetComponent<Engine::RectTransform>()->sizeDelta = {-2 * movesMargin, -2 * movesMargin};
    auto& movesText = movesLine.object->AddComponent<Engine::Text>();
    movesText.fontSize = movesSize;
    movesText.color = PanelStyle::text;
    movesText.alignment = TextAlignment::MiddleLeft;
    movesText.raycastTarget = false;
    auto& moveList = fx.AddComponent<Chess::UI::MoveListUI>();
    moveList.text = &movesText;
    moveList.movesColor = PanelStyle::text;
    moveList.emptyColor = PanelStyle::mutedText;
    // SAN and move numbers average a little over half the type size across.
    moveList.maxCharacters = int((l.moveList.width - 2 * movesMargin) / (float(movesSize) * 0.6f));

    w.IconButton(board, "Menu", l.menu, PanelIcon::Menu, "Menu", [&ui] { ui.Menu(); });
    w.IconButton(board, "Quit", l.quit, PanelIcon::Quit, "Quit", [&ui] { ui.Exit(); });
    w.IconButton(board, "Undo", l.undo, PanelIcon::Undo, "Undo", [&ui] { ui.Undo(); });
    w.IconButton(board, "View", l.view, PanelIcon::View, "2D / 3D", [&ui] { ui.ToggleDimensions(); });
    // The sound button hands back its Image through the last argument, and the data keeps it so
    // that the picture can be changed after the panel is built.
    Engine::Image* soundIcon = nullptr;
    w.IconButton(
        board, "Sound", l.sound, PanelIcon::SoundOn, "Sound", [&ui] { ui.ToggleAudio(); }, &soundIcon);
    data.audioAllowedImage = soundIcon;
    w.IconButton(board, "Save", l.save, PanelIcon::Save, "Save", [&ui] { ui.OpenSaveDialog(); });
    w.IconButton(board, "Restart", l.restart, PanelIcon::Restart, "Restart", [&ui] { ui.Restart(); });

    BuildGameOver(w, board, l, ui);
    // Added after the controls and the result card, since its backdrop has to lie over them.
    BuildSaveDialog(scene, w, board, l, ui);
    // Only the canvas object is switched off; the root with GameUI and the camera spots is left as
    // created.
    fx.SetActive(false);
    return root;
}

} // namespace

// The template holds a reference to the layout and not a copy, so the layout must stay in place
// for as long as the template may be called. The same goes for the elements of GamePanelLayouts()
// used below.
Engine::Template GamePanelTemplate(const GamePanelLayout& layout) {
    return [&layout](Engine::Scene& scene) -> Engine::SceneObject& { return BuildGamePanel(scene, layout); };
}

std::vector<Engine::Template> GamePanelTemplates() {
    std::vector<Engine::Template> templates;
    for (const GamePanelLayout& layout : GamePanelLayouts()) templates.push_back(GamePanelTemplate(layout));
    return templates;
}

void AddGameScreens(Engine::Scene& scene) {
    AddLoader(scene);
    scene.CreateObject("Screen Manager").AddComponent<ScreenManager>();
}

} // namespace Content
