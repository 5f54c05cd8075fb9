#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// A JSON object written straight to text, byte for byte as nlohmann's
/// `json::dump()` writes the same object (no spaces, members in the order
/// of their names, the same escapes), without building the object first: a
/// text written at every ball costs a few copies, not a tree of members.
///
///   JsonObjectText o;
///   o.Int("score", 92);
///   o.Text("format", "T20");
///   std::string text = o.Done();  // {"format":"T20","score":92}
///
/// Each name is given once; the names and the items handed in must outlive
/// `Done`.
class JsonObjectText {
 public:
  void Int(const char* name, long long value);
  void Bool(const char* name, bool value);
  void Text(const char* name, const std::string& value);
  /// An array of texts.
  void Texts(const char* name, const std::string* values, std::size_t count);
  /// An array of arrays of two numbers: `values` holds 2 × `count` of them.
  void IntPairs(const char* name, const int* values, std::size_t count);
  /// An array whose items are JSON text already, as dump() writes them,
  /// joined by commas.
  void ItemsArray(const char* name, std::string_view items);
  /// The object's text; the writer is empty again after it.
  std::string Done();
  /// The object's text cut inside its one `ItemsArray` member (given with
  /// no items): `before` ends with the array's '[' and `after` begins with
  /// its ']', so that items put between them make the object's text. For a
  /// text that changes little from one writing to the next and holds a long
  /// array: the caller keeps the items and joins them in place. Both are
  /// written over; the writer is empty again after it.
  void DoneAround(std::string& before, std::string& after);

  /// `value` as a JSON string, as dump() writes it (appended to `out`).
  static void AppendString(std::string& out, const std::string& value);

 private:
  struct Member {
    const char* name;
    std::size_t at, size;    ///< the value's text in values_
    std::string_view items;  ///< or an array of these items
    bool isItems;
  };
  Member& Add(const char* name);
  /// Writes the members in the order of their names; the items array's
  /// items go to `out`, what follows them to `after` when it is given.
  void Write(std::string& out, std::string* after);
  std::vector<Member> members_;
  std::string values_;
  // The members are mostly given in the same order each time (a writer
  // kept for a text written again and again): their sorted order is kept.
  std::vector<const char*> lastNames_;
  std::vector<std::size_t> order_;
  std::string keys_;                  ///< `"name":` of each in that order, with the commas between
  std::vector<std::size_t> keyEnds_;  ///< where each one ends in `keys_`
};

}  // namespace fc
