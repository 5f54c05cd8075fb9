#pragma once

#include "engine/Behaviour.h"

namespace fc {

/// The answers of the two record questions: they delete the records from
/// the store, and the best totals from ScoreManager's working copies, then
/// have the display facade show what is left and close the question. The
/// store is changed whether or not the scene holds a ScoreManager.
class Records : public Behaviour {
 public:
  /// 1 deletes the T20 best total, 2 the ODI one (key, label and the
  /// working copy in ScoreManager) and saves the store; anything else
  /// deletes nothing. Then closes the question and resumes.
  void onUserClickYesNo(int choice);
  /// 1 deletes the T20 table, 2 the ODI table (and saves the store),
  /// anything else nothing; then closes the question and resumes.
  void onUserClickYesNoT20HS(int choice);

 private:
  void DeleteTable(bool odi);
};

}  // namespace fc
