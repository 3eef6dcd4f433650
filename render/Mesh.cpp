/*
 * Builds each unit shape as vertex and index lists in memory and hands them to upload, which
 * copies them into GL buffers tied together by one vertex array. A Mesh owns those three GL
 * objects: a move passes them on and the destructor deletes them. Building, drawing and deleting
 * need a current GL context.
 */
#include "render/Mesh.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace iw::render {
namespace {

constexpr int kSegments = 20;  // around a sphere or cylinder
constexpr int kRings = 12;     // from pole to pole of a sphere

}  // namespace

Mesh Mesh::upload(const std::vector<Vertex>& vertices, const std::vector<unsigned>& indices) {
  Mesh m;
  // Counts indices, not vertices or triangles, as glDrawElements expects: 36 for the cube.
  m.count_ = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &m.vao_);
  glBindVertexArray(m.vao_);
  glGenBuffers(1, &m.vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &m.ebo_);
  // The vertex array records this binding, so it must already be bound here; draw then finds the
  // indices by binding the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // GL takes the normals' offset in the vertex as a pointer.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return m;
}

Mesh Mesh::cube() {
  std::vector<Vertex> v;
  std::vector<unsigned> idx;
  // Each face: its normal and two in-plane axes.
  const float faces[6][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},  {-1, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0},
                             {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 0, 1, 0, 1, 0, 0}};
  for (const auto& f : faces) {
    // Faces share no corners, because each needs its own normal: 24 vertices in all.
    const auto base = static_cast<unsigned>(v.size());
    for (int corner = 0; corner < 4; ++corner) {
      // The two bits of corner choose the signs along the two axes: corner 1 of the first face
      // lands at (0.5, 0.5, -0.5).
      const float a = (corner & 1) ? 0.5f : -0.5f, b = (corner & 2) ? 0.5f : -0.5f;
      v.push_back({f[0] * 0.5f + f[3] * a + f[6] * b, f[1] * 0.5f + f[4] * a + f[7] * b,
                   f[2] * 0.5f + f[5] * a + f[8] * b, f[0], f[1], f[2]});
    }
    // In the table the first axis crossed with the second gives the normal, so both triangles run
    // anticlockwise seen from outside. Keep that order when editing a face.
    idx.insert(idx.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
  }
  return upload(v, idx);
}

Mesh Mesh::sphere() {
  std::vector<Vertex> v;
  std::vector<unsigned> idx;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
    // The last column repeats the first one's position, so a ring has 21 vertices and the seam
    // closes without wrapping the index.
    for (int seg = 0; seg <= kSegments; ++seg) {
      const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(seg) / kSegments;
      const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta), z = std::sin(theta) * std::sin(phi);
      v.push_back({x, y, z, x, y, z});
    }
  }
  for (int ring = 0; ring < kRings; ++ring) {
    for (int seg = 0; seg < kSegments; ++seg) {
      // b lies one ring below a: for ring 1 and seg 2, a is 23 and b is 44.
      const auto a = static_cast<unsigned>(ring * (kSegments + 1) + seg), b = a + kSegments + 1;
      idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return upload(v, idx);
}

Mesh Mesh::cylinder() {
  std::vector<Vertex> v;
  std::vector<unsigned> idx;
  for (int seg = 0; seg <= kSegments; ++seg) {
    const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(seg) / kSegments;
    const float x = std::cos(phi), z = std::sin(phi);
    v.push_back({x, -0.5f, z, x, 0, z});
    v.push_back({x, 0.5f, z, x, 0, z});
  }
  for (int seg = 0; seg < kSegments; ++seg) {
    // Bottom vertices have even indices and top ones odd, so a segment starts at twice its number.
    const auto a = static_cast<unsigned>(seg * 2);
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
  }
  return upload(v, idx);
}

Mesh Mesh::quad() {
  std::vector<Vertex> v{{0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 1}};
  std::vector<unsigned> idx{0, 1, 2, 2, 1, 3};
  return upload(v, idx);
}

Mesh::~Mesh() {
  if (vao_ == 0) return;
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

Mesh::Mesh(Mesh&& other) noexcept : vao_(other.vao_), vbo_(other.vbo_), ebo_(other.ebo_), count_(other.count_) {
  // A zero vao_ makes the other's destructor return early, so the GL objects are deleted once.
  other.vao_ = other.vbo_ = other.ebo_ = 0;
}

void Mesh::draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace iw::render
