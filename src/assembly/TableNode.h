/*
 * Walks a parsed JSON document while keeping track of the place reached, so that a bad value ends
 * in a TableError that says exactly where it stands. At steps down to a member or element and
 * extends the pointer, Keys and List check a container, and the typed reads check and convert a
 * value, the larger ones built on the smaller (Vec3 on Num, OneOf on Str). A node owns its pointer
 * text but only refers to the JSON value and to the caller's object name, so both must outlive it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/Colour.h"
#include "assembly/TableReader.h"

namespace fc {

namespace table_detail {
using nlohmann::json;

inline constexpr float kDegToRad = 0.017453292519943295f;

/// A value as a message names it.
inline std::string Describe(const json& v) {
  // Scalars are shown with their value, and dump() keeps the quotes and escapes of a string. Lists
  // and objects are named by kind alone, which keeps a message short however much they hold.
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
    case json::value_t::string: return "the string " + v.dump();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "the number " + v.dump();
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "a value";
  }
}

/// JSON pointer escaping of one key.
inline std::string Escape(const std::string& key) {
  // Each character is handled once, so a/b~c becomes a~1b~0c and the added '~' is not escaped a
  // second time.
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

inline const std::map<std::string, Colour>& NamedColours() {
  // Built on the first call and then shared: Colour_ compares a find() from one call with the
  // end() of another, which needs both to come from the same map.
  static const std::map<std::string, Colour> c = {{"white", Colour::White()}, {"black", Colour::Black()},
                                                  {"red", Colour::Red()},     {"green", Colour::Green()},
                                                  {"blue", Colour::Blue()},   {"yellow", Colour::Yellow()}};
  return c;
}

}  // namespace table_detail

/// A value in a table document with its place (a JSON pointer), and the
/// checked reads of it: each read that finds something else throws a
/// `TableError` naming the place.
class TableNode {
  using json = nlohmann::json;

 public:
  // The object name is held by reference: if the caller changes that string later, failures from
  // this node name the new object. A temporary string would dangle.
  TableNode(const json& v, std::string pointer, const std::string& object)
      : v_(v), ptr_(std::move(pointer)), obj_(object) {}

  const json& json_() const { return v_; }
  const std::string& pointer() const { return ptr_; }
  [[noreturn]] void Fail(const std::string& what) const { throw TableError(ptr_.empty() ? "/" : ptr_, obj_, what); }

  bool Has(const char* key) const { return v_.is_object() && v_.contains(key); }
  TableNode At(const std::string& key) const {
    // A missing key has no place of its own, so the parent's is reported. Without this test json's
    // own exception would escape instead of a TableError.
    if (!v_.is_object() || !v_.contains(key)) Fail("missing \"" + key + "\"");
    return TableNode(v_.at(key), ptr_ + "/" + table_detail::Escape(key), obj_);
  }
  // An index past the end raises json's exception, not a TableError, so check List() or size()
  // first.
  TableNode At(std::size_t i) const { return TableNode(v_.at(i), ptr_ + "/" + std::to_string(i), obj_); }
  // For json a lone number or string has size 1 and null has size 0, so this does not show that
  // the value is a list.
  std::size_t size() const { return v_.size(); }

  /// An object whose keys are all among `allowed`.
  const TableNode& Keys(std::initializer_list<const char*> allowed) const {
    if (!v_.is_object()) Fail("expected an object, got " + table_detail::Describe(v_));
    for (auto it = v_.begin(); it != v_.end(); ++it)
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
        TableNode(it.value(), ptr_ + "/" + table_detail::Escape(it.key()), obj_)
            .Fail("unknown key \"" + it.key() + "\"");
    // Refers to this node itself: after a call on a temporary, copy the result into a node in the
    // same statement, as a kept reference would dangle.
    return *this;
  }
  const TableNode& List() const {
    if (!v_.is_array()) Fail("expected a list, got " + table_detail::Describe(v_));
    return *this;
  }

  float Num() const {
    if (!v_.is_number()) Fail("expected a number, got " + table_detail::Describe(v_));
    const double d = v_.get<double>();
    // The range is tested on the double, before narrowing. Digits can still be lost: 16777217
    // comes out as 16777216.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Fail("number out of range: " + v_.dump());
    return static_cast<float>(d);
  }
  float Positive() const {
    const float f = Num();
    // Tests the narrowed value, so 1e-60, which becomes 0 as a float, is refused too.
    if (f <= 0.0f) Fail("expected a number above 0, got " + v_.dump());
    return f;
  }
  int Int() const {
    // The test is on how the number is stored: 3 passes, 3.0 is a float and fails.
    if (!v_.is_number_integer()) Fail("expected an integer, got " + table_detail::Describe(v_));
    // An unsigned value above the signed range would read as negative.
    if (v_.is_number_unsigned() && v_.get<unsigned long long>() > 2147483647ULL)
      Fail("integer out of range: " + v_.dump());
    const auto i = v_.get<long long>();
    if (i < -2147483647LL || i > 2147483647LL) Fail("integer out of range: " + v_.dump());
    return static_cast<int>(i);
  }
  bool Bool() const {
    if (!v_.is_boolean()) Fail("expected true or false, got " + table_detail::Describe(v_));
    return v_.get<bool>();
  }
  std::string Str() const {
    if (!v_.is_string()) Fail("expected a string, got " + table_detail::Describe(v_));
    return v_.get<std::string>();
  }
  std::string OneOf(std::initializer_list<const char*> choices) const {
    const std::string s = Str();
    std::string list;
    for (const char* c : choices) {
      if (s == c) return s;
      list += std::string(list.empty() ? "" : ", ") + c;
    }
    Fail("expected one of " + list + ", got \"" + s + "\"");
  }
  glm::vec2 Vec2() const {
    if (!v_.is_array() || v_.size() != 2) Fail("expected [x, y], got " + table_detail::Describe(v_));
    // Braces evaluate left to right, so the first bad coordinate is the one reported, with its own
    // index in the pointer.
    return {At(0).Num(), At(1).Num()};
  }
  /// [x, y] (on the table, z 0) or [x, y, z].
  glm::vec3 Vec3() const {
    if (!v_.is_array() || (v_.size() != 2 && v_.size() != 3))
      Fail("expected [x, y] or [x, y, z], got " + table_detail::Describe(v_));
    return {At(0).Num(), At(1).Num(), v_.size() == 3 ? At(2).Num() : 0.0f};
  }
  Colour Colour_() const {
    if (v_.is_string()) {
      auto it = table_detail::NamedColours().find(v_.get<std::string>());
      if (it == table_detail::NamedColours().end()) Fail("unknown colour " + v_.dump());
      return it->second;
    }
    if (!v_.is_array() || (v_.size() != 3 && v_.size() != 4)) Fail("expected a colour name or [r, g, b(, a)]");
    // Three numbers give an opaque colour, with alpha 1.
    Colour c{At(0).Num(), At(1).Num(), At(2).Num(), v_.size() == 4 ? At(3).Num() : 1.0f};
    for (float x : {c.r, c.g, c.b, c.a})
      if (x < 0.0f || x > 1.0f) Fail("colour parts go from 0 to 1");
    return c;
  }

 private:
  const json& v_;
  std::string ptr_;
  const std::string& obj_;
};

}  // namespace fc
