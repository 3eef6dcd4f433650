/*
 * Compiles two shader stages, links them into one program and sets its uniforms. Building, use and
 * destruction all need a current GL context, and `use` must come before `set`, since glUniform
 * calls write to the program in use.
 */
#include "render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace iw::render {
namespace {

// Throws with the driver's log when the shader or program `id` failed its `step` (compile or link),
// deleting it first.
void requireDone(GLuint id, GLenum step, void (*status)(GLuint, GLenum, GLint*),
                 void (*infoLog)(GLuint, GLsizei, GLsizei*, GLchar*), void (*remove)(GLuint), const char* failure) {
  // The status and log functions are passed in because shaders and programs have separate GL calls
  // of the same shape. The log is read before the object is deleted, as deletion may discard it,
  // and is cut to 1023 characters.
  GLint ok = 0;
  status(id, step, &ok);
  if (ok) return;
  char log[1024] = {};
  infoLog(id, sizeof log, nullptr, log);
  remove(id);
  throw std::runtime_error(std::string(failure) + log);
}

GLuint compile(GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  requireDone(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
              "a shader does not compile: ");
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are merely marked here and go when the program does. A failed link throws out
  // of the constructor, so the destructor never runs and `requireDone` deletes the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  requireDone(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
              "a shader program does not link: ");
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

// GL_FALSE means no transposing: glm already stores columns first. A name that is not an active
// uniform gives location -1, which GL silently ignores.
void GlProgram::set(const char* name, const glm::mat4& m) const {
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(const char* name, const glm::mat3& m) const {
  glUniformMatrix3fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(const char* name, glm::vec4 v) const { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
void GlProgram::set(const char* name, glm::vec3 v) const { glUniform3f(uniform(name), v.x, v.y, v.z); }
void GlProgram::set(const char* name, glm::vec2 v) const { glUniform2f(uniform(name), v.x, v.y); }
void GlProgram::set(const char* name, float v) const { glUniform1f(uniform(name), v); }
// Also the overload for samplers, which take a texture unit number. A literal 1 picks this one,
// and GL rejects it for a float uniform; write 1.0f there.
void GlProgram::set(const char* name, int v) const { glUniform1i(uniform(name), v); }

}  // namespace iw::render
