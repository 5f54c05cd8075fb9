/*
 * Joins the innings in the file with those still waiting in memory. Changes stay in memory until a
 * flush takes them by pointer; success clears them, and failure keeps them for another try.
 */
#include "platform/files/FileInningsBook.h"

#include <algorithm>
#include <utility>

#include "platform/files/MemoryInningsBook.h"

namespace fc {

void FileInningsBook::AddInnings(InningsRecord innings) {
  if (innings.playedAt == 0) innings.playedAt = MemoryInningsBook::Now();
  pending_.push_back(std::move(innings));
  MemoryInningsBook::Prune(&pending_);
  NotWritten();
}

void FileInningsBook::Rewrite() {
  if (!checkpoint_.empty()) checkpointPending_ = true;
}

void FileInningsBook::NotWritten() {
  // Ids follow position: -1, then -2. A failed flush may already have put file ids here, which its
  // rollback made void.
  for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i].id = -static_cast<std::int64_t>(i + 1);
}

std::vector<InningsRecord> FileInningsBook::Innings() const {
  std::vector<InningsRecord> all = tables_->List();  // newest first
  // Turned oldest first so that the waiting innings, which are newer, go on the end, in the order
  // `pending_` also has when pruned.
  std::reverse(all.begin(), all.end());
  for (const InningsRecord& i : pending_) {
    all.push_back(i);
    all.back().rows.clear();
  }
  MemoryInningsBook::Prune(&all);
  std::reverse(all.begin(), all.end());
  return all;
}

std::optional<InningsRecord> FileInningsBook::ReadInnings(std::int64_t id) const {
  for (const InningsRecord& i : pending_)
    if (i.id == id) return i;
  return id > 0 ? tables_->Read(id) : std::nullopt;
}

void FileInningsBook::SetCheckpoint(const std::string& state) {
  Stamp();
  if (state == checkpoint_ && !checkpointPending_) return;
  checkpoint_ = state;
  checkpointPending_ = true;
}

std::string& FileInningsBook::EditCheckpoint() {
  Stamp();
  checkpointPending_ = true;
  return checkpoint_;
}

void FileInningsBook::Load() {
  // A checkpoint still waiting is newer than the file's and must not be overwritten.
  if (checkpointPending_) return;
  Stamp();
  checkpoint_ = tables_->ReadCheckpoint();
}

InningsTables::Changes FileInningsBook::changes() { return {&pending_, checkpointPending_ ? &checkpoint_ : nullptr}; }

void FileInningsBook::Written() {
  pending_.clear();
  checkpointPending_ = false;
}

}  // namespace fc
