#pragma once

#include "assembly/TableData.h"

namespace fc {

class TableNode;

/// What a table must hold beyond the kinds of its values: geometry and
/// numbers the physics library accepts (Box2D 2.4 stops the program on the
/// first value it cannot hold), and what the game needs to play an innings.
/// Each check throws a `TableError` naming the place and the reason.
class TableChecks {
 public:
  /// Box2D's collision tolerance (b2_linearSlop): points closer than this
  /// weld, edges shorter than this stop it.
  static constexpr float kLinearSlop = 0.005f;
  /// The shortest edge and the smallest box side a table may have: twice the
  /// tolerance, so rounding in the transforms never brings one below it.
  static constexpr float kMinEdge = 2.0f * kLinearSlop;
  /// How far from the table's centre anything may lie, and the largest
  /// circle: the table is some 10 x 20 units; far larger values only make
  /// every physics step slower (or lose all precision).
  static constexpr float kWorldBound = 1000.0f;
  static constexpr float kMaxRadius = 50.0f;
  /// Per contact, a target adds at most this many runs, balls or wickets,
  /// and a number field is at most this large: the game's figures stay far
  /// from the ends of a 32-bit integer.
  static constexpr int kMaxCount = 1000;
  static constexpr float kMaxField = 1e6f;

  static void CheckShape(const Shape& shape, const TableNode& at);
  static void CheckBody(const Body& body, const TableNode& at);
  static void CheckPoint(glm::vec2 p, const TableNode& at);
  /// The objects, run-up points, stumps and a moving ball an innings needs.
  static void CheckPlayable(const TableData& table);
};

}  // namespace fc
