#pragma once
// Where each field of the darts board lies, so a dart lands in the field the
// rules drew and the board art is drawn to the same measures. Units are
// millimetres of a standard board, origin at the bull, y up; the twenty
// sectors run clockwise from 20 at the top, as DARTS_BORD_ARRY numbers them.
#include <string>

#include "platform/core/Math.h"

namespace DartsBoardLayout {

// Ring radii of a standard board.
constexpr float kInnerBull = 6.35f;
constexpr float kOuterBull = 15.9f;
constexpr float kTrebleInner = 99.0f;
constexpr float kTrebleOuter = 107.0f;
constexpr float kDoubleInner = 162.0f;
constexpr float kDoubleOuter = 170.0f;
// The black number ring around the scoring area; a miss lands on it.
constexpr float kBoardEdge = 225.0f;

// The sector number at clockwise position k (0 to 19) from the top.
int SectorNumber(int k);

// A point inside field `field` (a DARTS_BORD_ARRY index; 81 the miss ring,
// anything else off the board counts as a miss too). `variant` moves the
// point about inside the field, so three darts in one field do not stack.
platform::Vec2 FieldPoint(int field, int variant);

// The field a point lies in; the inverse of FieldPoint. A point between
// the double ring and the board edge, or beyond it, is the miss (81). The
// outer bull has no field of its own on this board and reads as the bull.
int FieldAt(platform::Vec2 point);

// A field worth `points`, for a save kept before the fields were: the
// single area for 1 to 20, the bull for 50, doubles and trebles where the
// value has one, else the miss.
int FieldForPoints(int points);

// How the field is called out on the board: "T20", "D5", "S17", "BULL",
// "MISS".
std::string FieldName(int field);

}  // namespace DartsBoardLayout
