#pragma once
// The unit shapes every drawn thing is made of, on the GPU: a cube of side 1, a sphere of radius 1,
// an open cylinder of radius 1 from y = -0.5 to 0.5 (positions and normals), and a quad from (0, 0)
// to (1, 1) for the screen.
#include <vector>

#include "render/Gl.h"

namespace iw::render {

class Mesh {
 public:
  static Mesh cube();
  static Mesh sphere();
  static Mesh cylinder();
  static Mesh quad();
  ~Mesh();
  Mesh(Mesh&& other) noexcept;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  Mesh& operator=(Mesh&&) = delete;

  void draw() const;

 private:
  struct Vertex {
    float x, y, z, nx, ny, nz;
  };
  // Uploads triangles; attribute 0 is the position, attribute 1 the normal.
  static Mesh upload(const std::vector<Vertex>& vertices, const std::vector<unsigned>& indices);

  Mesh() = default;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace iw::render
