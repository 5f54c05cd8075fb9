#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fc {

/// One ball of an innings as the store keeps it: one row a scoring or
/// wicket event on the table (a wide or a bumper is a row too, with its
/// runs as extras and no ball counted).
struct BallRow {
  int ball = 0;         ///< balls counted in the innings once this one is
  std::string contact;  ///< the kind of contact: "six", "four", "wide", "caught", ...
  int runs = 0;         ///< every run of the event, extras included
  int extras = 0;       ///< the runs no batsman was credited with
  int batsman = 0;      ///< batting-order number of the batsman on strike (0: nobody)
  std::string batsmanName;
  bool wicket = false;
  std::string howOut;        ///< "" or the dismissal ("caught", "bowled")
  double gameSeconds = 0.0;  ///< game time into the innings
  int score = 0;             ///< the innings's runs once this ball is counted
  int wickets = 0;           ///< its wickets once this ball is counted
  std::string commentary;    ///< the line the match strip showed for it

  bool operator==(const BallRow&) const = default;
};

/// One innings as the store keeps it, with its balls.
struct InningsRecord {
  std::int64_t id = 0;        ///< given by the store when it is written; 0 before
  std::int64_t playedAt = 0;  ///< Unix seconds; the store stamps 0 with the time it is given it
  std::string team;
  std::string format;  ///< "T20" or "ODI"
  int score = 0, wickets = 0, balls = 0, target = 0;
  std::string result;    ///< "Won" or "Lost"
  std::string margin;    ///< "12 runs", "4 wkts"
  bool resumed = false;  ///< carried on after the program was stopped in it
  std::string replay;    ///< what plays it again (see `InningsReplay`); "" when it cannot
  std::vector<BallRow> rows;
};

/// The store's book of innings: the last `kKeptPerFormat` innings of each
/// format with their balls, and the checkpoint of the innings in play.
/// Like the preferences, nothing reaches storage before the store's
/// `Flush`, which writes the innings, the checkpoint and the preferences in
/// one transaction: a kill leaves all of them or none.
class InningsBook {
 public:
  static constexpr int kKeptPerFormat = 200;

  virtual ~InningsBook() = default;
  /// Adds a finished innings; the oldest of its format go beyond the limit.
  virtual void AddInnings(InningsRecord innings) = 0;
  /// Every kept innings, newest first, without their balls.
  virtual std::vector<InningsRecord> Innings() const = 0;
  /// One innings with its balls; nullopt when none has that id.
  virtual std::optional<InningsRecord> ReadInnings(std::int64_t id) const = 0;
  /// The state of the innings in play; "" clears it.
  virtual void SetCheckpoint(const std::string& state) = 0;
  /// The checkpoint; "" when no innings was left in play.
  virtual std::string checkpoint() const = 0;
  /// The checkpoint's own text, to be written again in place by the one who
  /// wrote it last (a checkpoint grows by a row a ball: no copy of it is
  /// handed over); the next flush saves what it holds then.
  virtual std::string& EditCheckpoint() = 0;
  /// Changes whenever the checkpoint is set, read back from storage or
  /// handed out to edit, in any book: one who edited it and sees the stamp
  /// its edit left knows the text is still the one it wrote.
  std::uint64_t checkpointStamp() const { return stamp_; }

 protected:
  void Stamp() { stamp_ = ++stamps_; }

 private:
  static inline std::atomic<std::uint64_t> stamps_{0};
  std::uint64_t stamp_ = 0;
};

}  // namespace fc
