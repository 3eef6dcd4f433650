#pragma once
// A linked GLSL 3.30 program with its uniforms looked up by name.
#include <string>

#include "engine/core/Math.h"
#include "render/Gl.h"

namespace iw::render {

class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void set(const char* name, const glm::mat4& m) const;
  void set(const char* name, const glm::mat3& m) const;
  void set(const char* name, glm::vec4 v) const;
  void set(const char* name, glm::vec3 v) const;
  void set(const char* name, glm::vec2 v) const;
  void set(const char* name, float v) const;
  void set(const char* name, int v) const;

 private:
  GLuint id_ = 0;
};

}  // namespace iw::render
