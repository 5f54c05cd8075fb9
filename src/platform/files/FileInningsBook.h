#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/InningsBook.h"
#include "platform/files/InningsTables.h"

namespace fc {

/// The book of innings of the file store: what the file holds, plus the
/// changes the next flush writes with the preferences. Until they are
/// written, new innings are listed with ids below 0 and can be read by
/// them.
class FileInningsBook : public InningsBook {
 public:
  /// Reads through `tables` while they are open (they may be closed, and
  /// opened again, under the book).
  explicit FileInningsBook(InningsTables* tables) : tables_(tables) {}

  void AddInnings(InningsRecord innings) override;
  std::vector<InningsRecord> Innings() const override;
  std::optional<InningsRecord> ReadInnings(std::int64_t id) const override;
  void SetCheckpoint(const std::string& state) override;
  std::string checkpoint() const override { return checkpoint_; }
  std::string& EditCheckpoint() override;

  /// Reads the checkpoint from the file just opened.
  void Load();
  /// What the next flush writes; `Written` once it is in the file.
  InningsTables::Changes changes();
  void Written();
  /// The file was made afresh: the checkpoint is written again.
  void Rewrite();
  /// The flush failed: the innings wait for the next one, with their ids
  /// below 0 again.
  void NotWritten();
  bool pending() const { return !pending_.empty() || checkpointPending_; }

 private:
  InningsTables* tables_;
  std::vector<InningsRecord> pending_;  ///< oldest first
  std::string checkpoint_;              ///< the one text of the checkpoint; the flush writes it from here
  bool checkpointPending_ = false;
};

}  // namespace fc
