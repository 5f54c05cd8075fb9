/*
 * Draws a frame's item lists with OpenGL and hashes what decides how they look. Two shader pairs
 * take the same uniforms and use the same light formula, one evaluating it per fragment, the other
 * per vertex. Init builds the per-vertex pair, which must exist before any drawing because it also
 * stands in when the per-pixel pair is not asked for or fails to build. DrawPart sets the shared
 * state and per-frame uniforms once, then sends opaque items, blobs and see-through items, in that
 * order, through DrawOne, which sets the per-item uniforms.
 */
#include "platform/window/TableRenderer.h"

#include "platform/window/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <glm/mat3x3.hpp>

#include "platform/window/GlApi.h"
#include "platform/window/TableView.h"

namespace fc {

namespace {

// Kept to what OpenGL ES 3.0 accepts as well (precision given, no
// fixed-function state), so the same shaders serve a phone build.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vLocal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vLocal = aPosition;
  gl_Position = uViewProjection * world;
}
)";

// uMode picks the surface: 1 is a blob and skips the lighting, 2 adds stripes, anything else is
// plain. A stripe is half a period of vLocal.y * 9: y = 0.1 gives 0.9, so the lighter 1.08, while
// y = 0.12 gives 1.08, fraction 0.08, so the darker 0.92. uShine sets both the tightness and the
// strength of the highlight: 0.8 gives an exponent of 66.4, and 0 removes the highlight
// altogether.
const char* kFragment = R"(#version 330 core
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
uniform vec4 uColour;
uniform vec3 uLightDir;
uniform vec3 uEye;
uniform float uShine;
uniform float uHighlight;
uniform int uMode;
out vec4 fragColour;
void main() {
  if (uMode == 1) {
    // A soft blob: dark in the middle, fading to nothing at the rim.
    float r = length(vLocal.xy);
    fragColour = vec4(uColour.rgb, uColour.a * (1.0 - smoothstep(0.15, 1.0, r)));
    return;
  }
  vec3 n = normalize(vNormal);
  vec3 base = uColour.rgb;
  if (uMode == 2) {
    // Mown stripes across the table.
    float band = step(0.5, fract(vLocal.y * 9.0));
    base *= mix(0.92, 1.08, band);
  }
  vec3 sky = vec3(0.62, 0.70, 0.78);
  vec3 ground = vec3(0.20, 0.18, 0.14);
  vec3 ambient = mix(ground, sky, n.z * 0.5 + 0.5) * 0.55;
  float diffuse = max(dot(n, uLightDir), 0.0);
  vec3 viewDir = normalize(uEye - vWorld);
  vec3 halfway = normalize(uLightDir + viewDir);
  float gloss = mix(12.0, 80.0, uShine);
  float shine = pow(max(dot(n, halfway), 0.0), gloss) * uShine * uHighlight;
  vec3 lit = base * (ambient + diffuse * vec3(0.85, 0.82, 0.75)) + vec3(shine);
  fragColour = vec4(lit, uColour.a);
}
)";

// The same light worked out at each corner: the fragments only blend it.
const char* kCornerVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColour;
uniform vec3 uLightDir;
uniform vec3 uEye;
uniform float uShine;
uniform float uHighlight;
out vec3 vLit;
out vec2 vLocal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 sky = vec3(0.62, 0.70, 0.78);
  vec3 ground = vec3(0.20, 0.18, 0.14);
  vec3 ambient = mix(ground, sky, n.z * 0.5 + 0.5) * 0.55;
  float diffuse = max(dot(n, uLightDir), 0.0);
  vec3 halfway = normalize(uLightDir + normalize(uEye - world.xyz));
  float shine = pow(max(dot(n, halfway), 0.0), mix(12.0, 80.0, uShine)) * uShine * uHighlight;
  vLit = uColour.rgb * (ambient + diffuse * vec3(0.85, 0.82, 0.75)) + vec3(shine);
  vLocal = aPosition.xy;
  gl_Position = uViewProjection * world;
}
)";

// The blob's fade and the stripes stay per fragment because they vary inside a triangle, where
// values blended from its corners would lose them. The stripe factor multiplies the finished light
// here, but only the base colour in the per-pixel shader; the two agree when the item has no
// shine.
const char* kCornerFragment = R"(#version 330 core
precision mediump float;
in vec3 vLit;
in vec2 vLocal;
uniform vec4 uColour;
uniform int uMode;
out vec4 fragColour;
void main() {
  if (uMode == 1) {
    fragColour = vec4(uColour.rgb, uColour.a * (1.0 - smoothstep(0.15, 1.0, length(vLocal))));
    return;
  }
  vec3 lit = vLit;
  if (uMode == 2) lit *= mix(0.92, 1.08, step(0.5, fract(vLocal.y * 9.0)));
  fragColour = vec4(lit, uColour.a);
}
)";

}  // namespace

bool TableRenderer::Init(std::string* error) { return cornerLit_.Build(kCornerVertex, kCornerFragment, error); }

// The outcome is kept either way, so a program that fails to build costs one attempt and not one a
// frame. The error text is dropped.
bool TableRenderer::PerPixelReady() {
  if (perPixelBuilt_ == 0) {
    std::string error;
    perPixelBuilt_ = program_.Build(kVertex, kFragment, &error) ? 1 : -1;
  }
  return perPixelBuilt_ > 0;
}

// Mixes in the item fields DrawOne reads and the camera, settings and backdrop DrawPart reads. A
// new input to either must be added here too, or two different pictures would share a value.
// Meshes count by key, not by content.
std::uint64_t TableRenderer::Look(const FrameView& frame, const RenderSettings& settings, int samples) const {
  Fingerprint h;
  for (const auto* items : {&frame.opaque, &frame.transparent, &frame.shadows})
    for (const DrawItem& item : *items) {
      h.Mix(item.mesh);
      h.Mix(item.model);
      h.Mix(item.colour);
      h.Mix(item.shine);
      h.Mix(item.pattern);
    }
  // The lists' lengths too: the same items split differently draw differently.
  for (std::size_t n : {frame.opaque.size(), frame.transparent.size(), frame.shadows.size()}) h.Mix(n);
  h.Mix(frame.camera.view);
  h.Mix(frame.camera.projection);
  h.Mix(frame.camera.eye);
  h.Mix(settings.shadows);
  h.Mix(settings.highlight);
  h.Mix(settings.perPixel);
  h.Mix(samples);
  h.Mix(backdrop);
  return h.value() == 0 ? 1 : h.value();
}

void TableRenderer::DrawOne(ShaderProgram& program, const DrawItem& item, const TableView& meshes, int mode) {
  const MeshData* data = meshes.Find(item.mesh);
  if (!data) return;
  // A flattened item (no height) has no inverse; its own axes do then.
  const glm::mat3 axes(item.model);
  // The inverse transpose keeps normals at right angles to their surface when the axes are scaled
  // unequally, as on a post scaled 0.3, 0.3, 0.7. The shaders normalise the result, so its length
  // does not matter.
  const glm::mat3 normalMatrix = std::abs(glm::determinant(axes)) > 1e-12f ? glm::transpose(glm::inverse(axes)) : axes;
  glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(program.Uniform("uColour"), 1, glm::value_ptr(item.colour));
  glUniform1f(program.Uniform("uShine"), item.shine);
  // A mode given by the pass wins over the item's own pattern, so a blob stays a blob; pattern 1
  // turns into shader mode 2.
  glUniform1i(program.Uniform("uMode"), mode != 0 ? mode : (item.pattern == 1 ? 2 : 0));
  gpu_.Draw(item.mesh, *data);
}

void TableRenderer::DrawPart(const FrameView& frame, const TableView& meshes, const RenderSettings& settings,
                             const ItemMask* mask, bool clear) {
  if (clear) {
    // glClear obeys both the scissor and the depth mask, so both are opened first; otherwise part
    // of the old picture or its depth would remain. The scissor stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);

  ShaderProgram& program = settings.perPixel && PerPixelReady() ? program_ : cornerLit_;
  program.Use();
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::vec3 light = glm::normalize(glm::vec3(-0.35f, -0.45f, 1.0f));
  glUniform3fv(program.Uniform("uLightDir"), 1, glm::value_ptr(light));
  glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(frame.camera.eye));
  glUniform1f(program.Uniform("uHighlight"), settings.highlight);

  // An index beyond the end of a non-empty flag list counts as not wanted, so a mask shorter than
  // the frame's list leaves out the remaining items.
  auto wanted = [](const std::vector<unsigned char>* flags, std::size_t i) {
    return !flags || flags->empty() || (i < flags->size() && (*flags)[i] != 0);
  };
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (std::size_t i = 0; i < frame.opaque.size(); ++i)
    if (wanted(mask ? &mask->opaque : nullptr, i)) DrawOne(program, frame.opaque[i], meshes, 0);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended items are still tested against the opaque depth but write none, so they cannot cut
  // each other out. What they show through each other then depends on the drawing order.
  glDepthMask(GL_FALSE);
  if (settings.shadows)
    for (std::size_t i = 0; i < frame.shadows.size(); ++i)
      if (wanted(mask ? &mask->shadows : nullptr, i)) DrawOne(program, frame.shadows[i], meshes, 1);

  frame.SeeThroughOrder(order_);
  // The mask follows the order of frame.transparent, not the sorted order, so the pointer's
  // distance from the start of that list recovers the item's flag.
  for (const DrawItem* item : order_)
    if (wanted(mask ? &mask->seeThrough : nullptr, static_cast<std::size_t>(item - frame.transparent.data())))
      DrawOne(program, *item, meshes, 0);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace fc
