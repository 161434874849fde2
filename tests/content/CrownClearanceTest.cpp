#include "content/FigureMeshes.h"
#include "content/MeshTools.h"
#include "content/game/GameBoardLayout.h"
#include "content/game/GamePanelsCameras.h"
#include "content/game/GamePanelsLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Chess::Figure;
using Engine::Vec2;
using Engine::Vec3;

// Where a square's centre lies on the board, from its file and rank counted from 0 (a1 is 0, 0).
Vec3 Square(int file, int rank) {
    const Vec2 start = Content::GameBoardLayout::startPos, step = Content::GameBoardLayout::delta;
    return {start.x + step.x * float(rank), 0.0f, start.y + step.y * float(file)};
}

// The lowest and highest points on screen of a figure's vertices at or above `fromHeight`.
struct Span {
    float low = 1e9f, high = -1e9f;
};
Span OnScreen(Figure figure, Vec3 square, float fromHeight, const Content::CameraSpot& spot,
              float fieldOfView, Vec2 screen) {
    Span s;
    for (const Engine::Vertex& v : Content::FigureMesh(figure)->vertices) {
        if (v.position.y < fromHeight) continue;
        const float y = Content::ProjectThrough(spot, fieldOfView, screen, square + v.position).y;
        s.low = std::min(s.low, y);
        s.high = std::max(s.high, y);
    }
    return s;
}

float Top(Figure figure) {
    Vec3 low, high;
    Content::MeshTools::Extent(*Content::FigureMesh(figure), low, high);
    return high.y;
}

TEST(CrownClearance, TheQueensCrownAndTheKingsCrossStandClearOfThePawnsInFrontOfThemFromEveryLayout) {
    // The part of a figure that tells a queen from a king at a glance: its top fifth of a square.
    constexpr float crown = 0.2f;
    for (const Content::GamePanelLayout& l : Content::GamePanelLayouts()) {
        SCOPED_TRACE(l.name);
        const Vec2 screen(float(l.size.x), float(l.size.y));
        const Content::CameraSpot spot =
            Content::FitWhitesCameraSpot(l.boardArea, screen, l.fieldOfView3D, l.pitch);
        // The crown's and its pawn's spans on screen, the figure on `rank` and its pawn on `pawnRank`.
        auto spans = [&](Figure figure, int file, int rank, int pawnRank) {
            const Figure pawn = Chess::IsBlack(figure) ? Figure::PawnBlack : Figure::PawnWhite;
            return std::pair{
                OnScreen(figure, Square(file, rank), Top(figure) - crown, spot, l.fieldOfView3D, screen),
                OnScreen(pawn, Square(file, pawnRank), 0.0f, spot, l.fieldOfView3D, screen)};
        };
        for (auto [figure, file] : {std::pair{Figure::QueenWhite, 3}, {Figure::KingWhite, 4}}) {
            SCOPED_TRACE(Chess::FigureName(figure));
            // White's, nearest the camera: the pawn in front stands behind on screen, so the crown must
            // show below the pawn's foot, on its own square, not over the pawn.
            const auto [whiteCrown, whitePawn] = spans(figure, file, 0, 1);
            EXPECT_LT(whiteCrown.high, whitePawn.low)
                << "over White's pawn by " << whiteCrown.high - whitePawn.low;
            // Black's, farthest: its pawn stands in front on screen, so the crown must rise above its head.
            const auto [blackCrown, blackPawn] = spans(Figure(Chess::ToInt(figure) + 6), file, 7, 6);
            EXPECT_GT(blackCrown.low, blackPawn.high)
                << "behind Black's pawn by " << blackPawn.high - blackCrown.low;
        }
    }
}

} // namespace
