/*
 * Supplies the hand-placed numbers from which the chess figures are built, in board squares with y
 * = 0 at the board. The turned figures are lists of radius and height that begin with a shared
 * foot on the axis, climb the outside and come back to radius 0, so that revolving them leaves no
 * hole at either end. The knight's head, its mane and the king's cross are flat outlines for
 * extrusion instead. Several heights here are matched by constants in the mesh builders' warps and
 * attached parts, so the two have to change together.
 */
#include "content/FigureProfiles.h"

namespace Content::FigureProfiles {

namespace {

// The foot shared by all turned figures: a flat bottom, a rounded plinth and a step, scaled to the
// figure's base radius; each figure's stem continues from its last point.
std::vector<ProfilePoint> Foot(float radius) {
    // Heights scale along with radii, so a wider foot is also taller: the king's 0.39 gives s =
    // 1.18 and a foot ending at y = 0.187, which must stay below the first stem point at 0.21. The
    // plinth bulges slightly past `radius`, to 0.338 * s.
    float s = radius / 0.33f;
    return {
        {0.0f, 0.0f, true},
        {0.33f * s, 0.0f, true},
        {0.338f * s, 0.038f * s},
        {0.322f * s, 0.078f * s},
        {0.285f * s, 0.098f * s, true},
        {0.276f * s, 0.128f * s},
        {0.25f * s, 0.158f * s, true},
    };
}

// Appends in the given order, which is the order the profile is traced in, so Foot's points must
// already be in `into`.
void Add(std::vector<ProfilePoint>& into, std::initializer_list<ProfilePoint> points) {
    into.insert(into.end(), points.begin(), points.end());
}

} // namespace

std::vector<ProfilePoint> Pawn() {
    auto p = Foot(0.29f);
    // The foot ends near (0.22, 0.139) here, as s = 0.29 / 0.33 = 0.88, and the stem carries on
    // inwards from there.
    Add(p, {
               {0.17f, 0.175f},
               {0.128f, 0.30f},
               {0.104f, 0.44f},
               {0.098f, 0.49f, true},
               {0.165f, 0.505f},
               {0.178f, 0.53f},
               {0.16f, 0.552f, true},
               {0.098f, 0.565f, true},
               {0.092f, 0.59f},
               {0.12f, 0.625f},
               {0.158f, 0.69f},
               {0.167f, 0.755f},
               {0.152f, 0.83f},
               {0.104f, 0.89f},
               {0.05f, 0.915f},
               {0.0f, 0.92f},
           });
    return p;
}

std::vector<ProfilePoint> Rook() {
    auto p = Foot(0.33f);
    // The wall goes up at radius 0.262, across the rim and down inside at 0.198 to a sunken floor
    // at 0.965. The fourth value is the weight the rook's warp receives: 1 at the rim and 0 at
    // RookBandBase, so the gaps pull the rim down while the band's base stays level.
    Add(p, {
               {0.218f, 0.18f},
               {0.196f, 0.36f},
               {0.19f, 0.60f},
               {0.198f, 0.74f, true},
               {0.238f, 0.755f},
               {0.248f, 0.785f},
               {0.228f, 0.805f, true},
               {0.214f, 0.83f},
               {0.232f, 0.88f},
               {0.262f, 0.93f, true},
               {0.262f, RookBandBase, false, 0.0f},
               {0.262f, RookTop, true, 1.0f},
               {0.198f, RookTop, true, 1.0f},
               {0.198f, RookBandBase, false, 0.0f},
               {0.198f, 0.965f, true},
               {0.0f, 0.965f},
           });
    return p;
}

// The warp that cuts the slit acts only between y = 0.91 and 1.34, around a plane through y =
// 1.14, so the mitre can't be moved or stretched without adjusting those limits.
std::vector<ProfilePoint> Bishop() {
    auto p = Foot(0.33f);
    // The mitre is sampled twice as finely: its slit cuts across the rows.
    Add(p, {
               {0.19f, 0.19f},
               {0.142f, 0.40f},
               {0.112f, 0.62f},
               {0.102f, 0.775f, true},
               {0.172f, 0.79f},
               {0.196f, 0.815f},
               {0.176f, 0.84f, true},
               {0.118f, 0.85f, true},
               {0.15f, 0.866f},
               {0.12f, 0.884f, true},
               {0.098f, 0.90f},
               {0.148f, 0.97f, false, 0.0f, 2.0f},
               {0.176f, 1.06f, false, 0.0f, 2.0f},
               {0.168f, 1.16f, false, 0.0f, 2.0f},
               {0.126f, 1.26f, false, 0.0f, 2.0f},
               {0.066f, 1.33f},
               {0.036f, 1.365f, true},
               {0.03f, 1.38f},
               {0.055f, 1.405f},
               {0.063f, 1.455f},
               {0.052f, 1.495f},
               {0.028f, 1.514f},
               {0.0f, 1.52f},
           });
    return p;
}

std::vector<ProfilePoint> Queen() {
    auto p = Foot(0.37f);
    // The weights 0.5, 1, 1, 0 lift the coronet's rim into points while its inner foot at 1.41
    // stays put. The beads are placed separately at radius 0.224 and height 1.545, so they don't
    // follow a change to the rim.
    Add(p, {
               {0.224f, 0.20f},
               {0.162f, 0.45f},
               {0.124f, 0.75f},
               {0.112f, 0.975f, true},
               {0.198f, 0.99f},
               {0.214f, 1.02f},
               {0.19f, 1.046f, true},
               {0.13f, 1.056f, true},
               {0.166f, 1.076f},
               {0.13f, 1.096f, true},
               {0.12f, 1.115f},
               {0.158f, 1.27f},
               {0.206f, 1.40f, false, 0.5f},
               {0.226f, 1.45f, true, 1.0f},
               {0.2f, 1.462f, true, 1.0f},
               {0.162f, 1.41f, true, 0.0f},
               {0.146f, 1.47f},
               {0.098f, 1.535f},
               {0.042f, 1.566f, true},
               {0.032f, 1.58f},
               {0.06f, 1.608f},
               {0.07f, 1.665f},
               {0.058f, 1.71f},
               {0.03f, 1.732f},
               {0.0f, 1.737f},
           });
    return p;
}

std::vector<ProfilePoint> King() {
    auto p = Foot(0.39f);
    // Ends in a flat top of radius 0.05 at y = 1.612, the seat for the cross.
    Add(p, {
               {0.24f, 0.21f},        {0.17f, 0.48f},         {0.132f, 0.80f},        {0.12f, 1.035f, true},
               {0.208f, 1.05f},       {0.224f, 1.08f},        {0.2f, 1.106f, true},   {0.14f, 1.116f, true},
               {0.176f, 1.136f},      {0.14f, 1.156f, true},  {0.13f, 1.175f},        {0.17f, 1.32f},
               {0.214f, 1.44f, true}, {0.214f, 1.47f, true},  {0.172f, 1.475f, true}, {0.162f, 1.50f},
               {0.112f, 1.555f},      {0.062f, 1.582f, true}, {0.05f, 1.592f},        {0.05f, 1.612f, true},
               {0.0f, 1.612f},
           });
    return p;
}

std::vector<ProfilePoint> KnightBase() {
    auto p = Foot(0.34f);
    // The flat top at 0.29 lies above the head outline's lowest points at 0.25, so the head is
    // sunk into the base and no gap shows.
    Add(p, {
               {0.25f, 0.19f},
               {0.262f, 0.225f},
               {0.29f, 0.25f, true},
               {0.292f, 0.275f},
               {0.27f, 0.29f, true},
               {0.0f, 0.29f},
           });
    return p;
}

// The muzzle points towards +x. The last point joins the first without being repeated, so 27
// points at 3 steps each give an outline of 81. The eyes, nostrils and thickness falloff use fixed
// coordinates on this shape.
std::vector<Engine::Vec2> KnightHead() {
    // Control points for a smooth closed curve: chest, throat, jaw, muzzle, forehead, ears, the back
    // of the head and the neck.
    return {
        {-0.22f, 0.25f},  {0.05f, 0.25f},  {0.22f, 0.26f},  {0.27f, 0.40f},  {0.25f, 0.56f},
        {0.18f, 0.70f},   {0.15f, 0.80f},  {0.24f, 0.87f},  {0.35f, 0.88f},  {0.425f, 0.92f},
        {0.44f, 0.99f},   {0.415f, 1.05f}, {0.33f, 1.11f},  {0.21f, 1.21f},  {0.13f, 1.28f},
        {0.11f, 1.35f},   {0.08f, 1.425f}, {0.035f, 1.37f}, {0.0f, 1.355f},  {-0.04f, 1.405f},
        {-0.085f, 1.31f}, {-0.17f, 1.22f}, {-0.23f, 1.07f}, {-0.26f, 0.88f}, {-0.27f, 0.66f},
        {-0.27f, 0.46f},  {-0.26f, 0.32f},
    };
}

// Runs down the inner edge first, about 0.01 inside the head's neck line so that the two solids
// overlap, then back up the serrated outer edge.
std::vector<Engine::Vec2> KnightMane() {
    // A serrated ridge just behind the neck line, from the poll down to the withers.
    return {
        {-0.05f, 1.30f},  {-0.15f, 1.21f},  {-0.22f, 1.07f},  {-0.25f, 0.88f},  {-0.26f, 0.66f},
        {-0.26f, 0.46f},  {-0.25f, 0.33f},  {-0.3f, 0.36f},   {-0.305f, 0.47f}, {-0.32f, 0.52f},
        {-0.31f, 0.62f},  {-0.325f, 0.68f}, {-0.305f, 0.78f}, {-0.315f, 0.85f}, {-0.29f, 0.94f},
        {-0.295f, 1.01f}, {-0.26f, 1.09f},  {-0.26f, 1.15f},  {-0.21f, 1.21f},  {-0.195f, 1.27f},
        {-0.12f, 1.31f},
    };
}

std::vector<Engine::Vec2> KingCross() {
    // `low` is 0.012 below the king's flat top, which buries the cross's foot, and `bar` is less
    // than that top's radius of 0.05.
    const float bar = 0.036f, arm = 0.11f, low = 1.60f, top = 1.90f, armLow = 1.73f, armHigh = 1.80f;
    return {
        {-bar, low}, {bar, low},  {bar, armLow},   {arm, armLow},   {arm, armHigh}, {bar, armHigh},
        {bar, top},  {-bar, top}, {-bar, armHigh}, {-arm, armHigh}, {-arm, armLow}, {-bar, armLow},
    };
}

} // namespace Content::FigureProfiles
