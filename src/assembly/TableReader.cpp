/*
 * Turns the JSON document into a TableData in two passes. Read walks the root settings, then the
 * templates, then the objects; ReadObject hands each part to its own reader and then checks that
 * the behaviours find the parts they need on their own object. Names that point to other objects
 * or templates are only noted in references_ on the way, and CheckReferences resolves them at the
 * end, when every name is known. The member object_ holds the name of the object being read; the
 * nodes refer to it, so it must be set before an object's parts are read. The first fault throws,
 * and no partial result is returned.
 */
#include "assembly/TableReader.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "assembly/TableChecks.h"
#include "assembly/TableNode.h"

namespace fc {

using nlohmann::json;
using FK = TableFactory::FieldKind;
using PartKind = TableFactory::PartKind;

using namespace table_detail;
using Node = TableNode;

TableData TableReader::Read(const json& doc) {
  // Both members may hold leftovers from an earlier Read, even one that threw halfway, so they are
  // emptied before the root node starts to refer to object_.
  object_.clear();
  references_.clear();
  Node root(doc, "", object_);
  root.Keys({"name", "orientation", "gravity", "physicsRate", "ball", "templates", "objects", "about"});
  TableData t;
  t.name = root.At("name").Str();
  if (root.Has("orientation")) t.orientation = root.At("orientation").OneOf({"portrait", "landscape"});
  if (root.Has("gravity")) {
    t.gravity = root.At("gravity").Vec2();
    // The limit is on the length of the vector, not on its parts: [800, 700] has a length of about
    // 1063 and is refused.
    if (glm::length(t.gravity) > 1000.0f) root.At("gravity").Fail("gravity goes up to 1000");
  }
  if (root.Has("physicsRate")) {
    t.physicsRate = root.At("physicsRate").Positive();
    if (t.physicsRate < 60.0f || t.physicsRate > 2000.0f)
      root.At("physicsRate").Fail("steps a second go from 60 to 2000");
  }
  // Holds object names only, so an object may share its name with a template.
  std::set<std::string> names;
  if (root.Has("templates")) {
    Node list = root.At("templates");
    if (!list.json_().is_object()) list.Fail("expected an object of templates by name, got " + Describe(list.json_()));
    const json& tj = list.json_();
    for (auto it = tj.begin(); it != tj.end(); ++it) {
      // Iterating gives bare json values, so the pointer is put together by hand and the key
      // escaped as At would do it.
      Node n(it.value(), "/templates/" + Escape(it.key()), object_);
      // Set after the node is built, yet it still shows in the node's messages, because the node
      // refers to object_ and does not copy it.
      object_ = it.key();
      ObjectData o = ReadObject(n, true);
      // A template has no "name" key of its own; its name is its key in the document, filled in
      // once ReadObject returns.
      o.name = it.key();
      t.templates.push_back(std::move(o));
    }
  }
  object_.clear();  // what follows belongs to no template
  // Copied into a node on purpose: List() returns a reference to the temporary made by At, which
  // is gone after this statement.
  Node objects = root.At("objects").List();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Node n = objects.At(i);
    // Until this object's name is read, a fault must not be blamed on the object before it.
    object_.clear();
    n.Keys({"name", "tag", "position", "rotation", "shown", "shape", "shapes", "body", "hinge", "look", "sound", "text",
            "camera", "listener", "behaviours", "about"});
    object_ = n.At("name").Str();
    if (object_.empty()) n.At("name").Fail("an object needs a name");
    // insert() reports false in second when the name is already there. Names have to be unique
    // because references find their object by name alone.
    if (!names.insert(object_).second) n.At("name").Fail("a second object named \"" + object_ + "\"");
    t.objects.push_back(ReadObject(n, false));
  }
  object_.clear();
  t.ball = root.At("ball").Str();
  if (std::none_of(t.templates.begin(), t.templates.end(), [&](const ObjectData& o) { return o.name == t.ball; }))
    root.At("ball").Fail("no template named \"" + t.ball + "\"");
  // Has to wait until all objects are read, so that the first object in the file can refer to the
  // last.
  CheckReferences(t);
  return t;
}

// Shared by templates and placed objects. The keys of an object are checked in Read before its
// name is known, those of a template here; a template's list leaves out name, position, rotation
// and shown, so those reads do nothing for it.
ObjectData TableReader::ReadObject(const Node& n, bool isTemplate) {
  if (isTemplate)
    n.Keys({"tag", "shape", "shapes", "body", "hinge", "look", "sound", "text", "camera", "listener", "behaviours",
            "about"});
  ObjectData o;
  // Kept because CheckNeeds reports its faults from the ObjectData, without a node at hand.
  o.place = n.pointer();
  if (n.Has("name")) o.name = n.At("name").Str();
  if (n.Has("tag")) o.tag = n.At("tag").Str();
  if (n.Has("position")) {
    o.position = n.At("position").Vec3();
    TableChecks::CheckPoint(o.position, n.At("position"));
  }
  if (n.Has("rotation")) {
    Node r = n.At("rotation");
    // A single number is a turn about z in degrees, so 90 gives the same rotation as [0, 0, 90].
    if (r.json_().is_number()) {
      o.rotation = glm::angleAxis(r.Num() * kDegToRad, glm::vec3(0, 0, 1));
    } else {
      const glm::vec3 e = r.Vec3();  // degrees about x, y, z
      o.rotation = glm::quat(e * kDegToRad);
    }
  }
  if (n.Has("shown")) o.shown = n.At("shown").Bool();
  if (n.Has("shape") && n.Has("shapes")) n.At("shapes").Fail("give \"shape\" or \"shapes\", not both");
  if (n.Has("shape")) ReadShape(n.At("shape"), o);
  if (n.Has("shapes")) {
    Node list = n.At("shapes").List();
    for (std::size_t i = 0; i < list.size(); ++i) ReadShape(list.At(i), o);
  }
  if (n.Has("body")) ReadBody(n.At("body"), o);
  if (n.Has("hinge")) ReadHinge(n.At("hinge"), o);
  if (n.Has("look")) ReadLook(n.At("look"), o);
  if (n.Has("sound")) ReadSound(n.At("sound"), o);
  if (n.Has("text")) ReadText(n.At("text"), o);
  if (n.Has("camera")) ReadCamera(n.At("camera"), o);
  if (n.Has("listener")) {
    // The listener exists even when the value is false; it is then only disabled, and still meets
    // a behaviour's need for one.
    o.listener.emplace();
    o.listener->enabled = n.At("listener").Bool();
  }
  if (n.Has("behaviours")) {
    Node list = n.At("behaviours").List();
    for (std::size_t i = 0; i < list.size(); ++i) o.behaviours.push_back(ReadBehaviour(list.At(i)));
  }
  // Tested after both parts have been read, so the order of the two keys in the file does not
  // matter.
  if (o.hinge && !o.body) n.At("hinge").Fail("a hinge needs a body on its object");
  // Comes last, since it looks at the parts filled in above.
  CheckNeeds(o);
  return o;
}

void TableReader::ReadShape(const Node& n, ObjectData& o) {
  n.Keys({"form", "radius", "size", "angle", "points", "loop", "offset", "sensor", "friction", "restitution", "density",
          "passGroup"});
  Shape c;
  // OneOf leaves just these four names, which is why the last branch below can take anything but
  // "polygon" to be a chain.
  const std::string shape = n.At("form").OneOf({"circle", "box", "polygon", "chain"});
  if (n.Has("offset")) c.offset = n.At("offset").Vec2();
  if (n.Has("sensor")) c.sensor = n.At("sensor").Bool();
  if (n.Has("friction")) c.friction = n.At("friction").Num();
  if (n.Has("restitution")) c.restitution = n.At("restitution").Num();
  if (n.Has("density")) c.density = n.At("density").Num();
  if (n.Has("passGroup")) c.passGroup = n.At("passGroup").Str();
  if (shape == "circle") {
    c.form = Shape::Form::Circle;
    c.radius = n.At("radius").Positive();
  } else if (shape == "box") {
    c.form = Shape::Form::Box;
    Node size = n.At("size");
    const glm::vec2 s = size.Vec2();
    if (s.x <= 0.0f || s.y <= 0.0f) size.Fail("a box needs a width and a height above 0");
    // The file gives full width and height, the shape stores halves: a size of [2, 1] becomes (1,
    // 0.5).
    c.halfExtents = s * 0.5f;
    if (n.Has("angle")) c.boxAngle = n.At("angle").Num() * kDegToRad;
  } else {
    c.form = shape == "polygon" ? Shape::Form::Polygon : Shape::Form::Chain;
    Node pts = n.At("points").List();
    // Refused before the loop, so an oversized list is not copied first.
    if (pts.size() > 4096) pts.Fail("a shape has at most 4096 points");
    for (std::size_t i = 0; i < pts.size(); ++i) c.points.push_back(pts.At(i).Vec2());
    if (n.Has("loop")) c.loop = n.At("loop").Bool();
  }
  // Runs once the values of the chosen form are filled in, as it judges the finished shape.
  TableChecks::CheckShape(c, n);
  o.shapes.push_back(c);
}

void TableReader::ReadBody(const Node& n, ObjectData& o) {
  n.Keys({"type", "mass", "linearDamping", "angularDamping", "gravityScale", "bullet", "fixedRotation"});
  // Keys left out keep the defaults of Body, so an empty object still gives the object a body.
  Body rb;
  if (n.Has("type")) {
    const std::string t = n.At("type").OneOf({"static", "kinematic", "dynamic"});
    rb.type = t == "static" ? Body::Type::Static : t == "kinematic" ? Body::Type::Kinematic : Body::Type::Dynamic;
  }
  if (n.Has("mass")) rb.mass = n.At("mass").Positive();
  if (n.Has("linearDamping")) rb.linearDamping = n.At("linearDamping").Num();
  if (n.Has("angularDamping")) rb.angularDamping = n.At("angularDamping").Num();
  if (n.Has("gravityScale")) rb.gravityScale = n.At("gravityScale").Num();
  if (n.Has("bullet")) rb.bullet = n.At("bullet").Bool();
  if (n.Has("fixedRotation")) rb.fixedRotation = n.At("fixedRotation").Bool();
  TableChecks::CheckBody(rb, n);
  o.body = rb;
}

void TableReader::ReadHinge(const Node& n, ObjectData& o) {
  n.Keys({"anchor", "axis", "limits", "limited", "joinedTo"});
  Hinge h;
  if (n.Has("anchor")) {
    h.anchor = n.At("anchor").Vec2();
    TableChecks::CheckPoint(h.anchor, n.At("anchor"));
  }
  if (n.Has("axis")) {
    h.axis = n.At("axis").Num();
    // Exact comparison is fine here: 1 and -1 have exact float values.
    if (h.axis != 1.0f && h.axis != -1.0f) n.At("axis").Fail("the axis is 1 (counter-clockwise) or -1 (clockwise)");
  }
  if (n.Has("limits")) {
    const glm::vec2 l = n.At("limits").Vec2();
    if (l.x > l.y) n.At("limits").Fail("limits are [min, max] with min <= max");
    h.limits = {l.x, l.y};
    // Giving limits switches them on. "limited" is read afterwards and has the last word, so a
    // file can keep its limits and still set it to false.
    h.limited = true;
  }
  if (n.Has("limited")) h.limited = n.At("limited").Bool();
  if (n.Has("joinedTo")) {
    o.hingeJoinedTo = n.At("joinedTo").Str();
    if (!object_.empty() && o.hingeJoinedTo == object_)
      n.At("joinedTo").Fail("a hinge joins its object to another one, not to itself");
    // The other object may come later in the file, so its existence, and that it has a body, is
    // checked in CheckReferences.
    references_.push_back({n.At("joinedTo").pointer(), object_, o.hingeJoinedTo, FK::Object, {PartKind::Body}});
  }
  o.hinge = h;
}

void TableReader::ReadLook(const Node& n, ObjectData& o) {
  n.Keys({"mesh", "colour", "height", "size", "enabled", "mark", "marks"});
  Look r;
  if (n.Has("mark")) r.mark = n.At("mark").Str();
  if (n.Has("marks")) {
    const Node list = n.At("marks");
    list.List();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Node m = list.At(i);
      m.Keys({"colour", "mark"});
      // Both keys are required in each entry, and the entries keep the order of the file.
      r.marks.push_back({m.At("colour").Colour_(), m.At("mark").Str()});
    }
  }
  if (n.Has("mesh")) r.mesh = n.At("mesh").Str();
  if (n.Has("colour")) r.colour = n.At("colour").Colour_();
  if (n.Has("height")) r.height = n.At("height").Num();
  if (n.Has("size")) {
    const glm::vec2 s = n.At("size").Vec2();
    r.sizeX = s.x;
    r.sizeY = s.y;
  }
  if (n.Has("enabled")) r.enabled = n.At("enabled").Bool();
  o.look = r;
}

void TableReader::ReadSound(const Node& n, ObjectData& o) {
  n.Keys({"clip", "volume", "loop", "playOnCreate"});
  SoundSource a;
  a.clip = n.At("clip").Str();
  // The name is looked up at once, without waiting for CheckReferences, because clips are known to
  // the factory and not to the document.
  if (!TableFactory::IsClip(a.clip)) n.At("clip").Fail("no sound named \"" + a.clip + "\"");
  if (n.Has("volume")) a.volume = n.At("volume").Num();
  if (n.Has("loop")) a.loop = n.At("loop").Bool();
  if (n.Has("playOnCreate")) a.playOnCreate = n.At("playOnCreate").Bool();
  o.sound = a;
}

void TableReader::ReadText(const Node& n, ObjectData& o) {
  n.Keys({"text", "colour", "size", "flashing"});
  Text3D t;
  if (n.Has("text")) t.text = n.At("text").Str();
  if (n.Has("colour")) t.colour = n.At("colour").Colour_();
  if (n.Has("size")) t.size = n.At("size").Positive();
  if (n.Has("flashing")) t.flashing = n.At("flashing").Bool();
  o.text = t;
}

void TableReader::ReadCamera(const Node& n, ObjectData& o) {
  n.Keys({"fieldOfView", "near", "far"});
  Camera c;
  // Stays in degrees, unlike the shape angle and the object's rotation, which are turned into
  // radians.
  if (n.Has("fieldOfView")) c.fieldOfViewDegrees = n.At("fieldOfView").Positive();
  if (n.Has("near")) c.nearPlane = n.At("near").Positive();
  if (n.Has("far")) c.farPlane = n.At("far").Positive();
  o.camera = c;
}

BehaviourData TableReader::ReadBehaviour(const Node& n) {
  n.Keys({"type", "fields"});
  BehaviourData b;
  const std::string type = n.At("type").Str();
  // The kind found here decides which fields are accepted and, in CheckNeeds, which parts the
  // object must have.
  b.kind = factory_.Find(type);
  if (!b.kind) n.At("type").Fail("unknown behaviour \"" + type + "\"");
  if (!n.Has("fields")) return b;
  Node fields = n.At("fields");
  if (!fields.json_().is_object()) fields.Fail("expected an object of field values, got " + Describe(fields.json_()));
  for (auto it = fields.json_().begin(); it != fields.json_().end(); ++it) {
    Node v(it.value(), fields.pointer() + "/" + Escape(it.key()), object_);
    const TableFactory::Field* f = b.kind->FindField(it.key());
    if (!f) v.Fail(type + " has no field \"" + it.key() + "\"");
    BehaviourData::Value value{f, {}, {}};
    // Called before the typed read so that the message names the behaviour, the field and the kind
    // it takes; the node's own message would only say what was expected.
    auto expect = [&](bool ok) {
      if (!ok)
        v.Fail(type + "." + f->name + " takes " + TableFactory::NameOf(f->kind) + ", got " + Describe(it.value()));
    };
    switch (f->kind) {
      case FK::Float: {
        // Whole numbers pass as well, so 2 is as good as 2.0; an Int field does not accept 2.0.
        expect(it.value().is_number());
        const float number = v.Num();
        if (std::fabs(number) > TableChecks::kMaxField) v.Fail(type + "." + f->name + " goes up to 1000000");
        value.value = number;
        break;
      }
      case FK::Int: {
        expect(it.value().is_number_integer());
        const int i = v.Int();
        if (i < 0 || i > TableChecks::kMaxCount)
          v.Fail(type + "." + f->name + " counts from 0 to " + std::to_string(TableChecks::kMaxCount) + ", got " +
                 std::to_string(i));
        value.value = i;
        break;
      }
      case FK::Bool:
        expect(it.value().is_boolean());
        value.value = v.Bool();
        break;
      case FK::Text:
        expect(it.value().is_string());
        value.value = v.Str();
        break;
      case FK::Clip:
        expect(it.value().is_string());
        if (!TableFactory::IsClip(v.Str())) v.Fail("no sound named " + it.value().dump());
        value.value = v.Str();
        break;
      case FK::Axis:
        expect(it.value().is_string());
        if (!TableFactory::IsAxis(v.Str())) v.Fail("no input axis named " + it.value().dump());
        value.value = v.Str();
        break;
      case FK::Template:
        if (it.value().is_null()) {  // no template: the behaviour shows nothing
          // Null leaves an empty reference and notes nothing in references_, so there is no name
          // to look up later.
          value.value = TemplateRef{};
          break;
        }
        [[fallthrough]];
      case FK::Object:
      case FK::Text3DRef:
        expect(it.value().is_string());
        // Only the name is stored at this point. The kind and the field's needs go into
        // references_ with the current object's name, to be checked at the end.
        value.objectName = v.Str();
        references_.push_back({v.pointer(), object_, value.objectName, f->kind, f->objectNeeds});
        break;
    }
    b.values.push_back(std::move(value));
  }
  return b;
}

void TableReader::CheckNeeds(const ObjectData& o) {
  auto has = [&](PartKind p) {
    switch (p) {
      case PartKind::Body: return o.body.has_value();
      case PartKind::Shape: return !o.shapes.empty();
      case PartKind::Hinge: return o.hinge.has_value();
      case PartKind::Sound: return o.sound.has_value();
      case PartKind::Camera: return o.camera.has_value();
      case PartKind::Listener: return o.listener.has_value();
    }
    return false;
  };
  // Looks only at the behaviour's own object; needs on an object that a field refers to are
  // handled in CheckReferences. The index completes the place, as in /objects/3/behaviours/1.
  for (std::size_t i = 0; i < o.behaviours.size(); ++i)
    for (PartKind p : o.behaviours[i].kind->needs)
      if (!has(p))
        throw TableError(o.place + "/behaviours/" + std::to_string(i), object_,
                         o.behaviours[i].kind->name + " needs a \"" + TableFactory::NameOf(p) + "\" on its object");
}

void TableReader::CheckReferences(const TableData& t) {
  auto findObject = [&](const std::string& name) -> const ObjectData* {
    for (const ObjectData& o : t.objects)
      if (o.name == name) return &o;
    return nullptr;
  };
  for (const Reference& r : references_) {
    // Uses the place and object name saved with the reference, since object_ has been cleared by
    // now.
    auto fail = [&](const std::string& what) { throw TableError(r.pointer, r.object, what); };
    if (r.kind == FK::Template) {
      if (std::none_of(t.templates.begin(), t.templates.end(), [&](const ObjectData& o) { return o.name == r.name; }))
        fail("no template named \"" + r.name + "\"");
      // Templates are looked up among the templates only, and the tests below, which need an
      // object of the scene, do not apply to them.
      continue;
    }
    const ObjectData* o = findObject(r.name);
    if (!o) fail("no object named \"" + r.name + "\"");
    if (r.kind == FK::Text3DRef && !o->text) fail("the object \"" + r.name + "\" has no \"text\"");
    for (PartKind p : r.needs) {
      // Presence is what counts: a listener set to false still passes.
      const bool ok = p == PartKind::Camera     ? o->camera.has_value()
                      : p == PartKind::Listener ? o->listener.has_value()
                      : p == PartKind::Body     ? o->body.has_value()
                                                : true;
      if (!ok) fail("the object \"" + r.name + "\" needs a \"" + TableFactory::NameOf(p) + "\"");
    }
  }
}

}  // namespace fc
