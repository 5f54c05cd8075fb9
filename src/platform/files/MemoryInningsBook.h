#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/InningsBook.h"

namespace fc {

/// The book of innings in memory: the one of the in-memory store, and the
/// changes the file store has not written yet. Innings get their ids in the
/// order they are added.
class MemoryInningsBook : public InningsBook {
 public:
  void AddInnings(InningsRecord innings) override;
  std::vector<InningsRecord> Innings() const override;
  std::optional<InningsRecord> ReadInnings(std::int64_t id) const override;
  void SetCheckpoint(const std::string& state) override {
    Stamp();
    checkpoint_ = state;
  }
  std::string checkpoint() const override { return checkpoint_; }
  std::string& EditCheckpoint() override {
    Stamp();
    return checkpoint_;
  }

  /// Keeps only the newest `kKeptPerFormat` innings of each format in
  /// `innings` (oldest first).
  static void Prune(std::vector<InningsRecord>* innings);
  /// The time stamp a new innings gets: now, in Unix seconds.
  static std::int64_t Now();

 private:
  std::vector<InningsRecord> innings_;  ///< oldest first
  std::int64_t lastId_ = 0;
  std::string checkpoint_;
};

}  // namespace fc
