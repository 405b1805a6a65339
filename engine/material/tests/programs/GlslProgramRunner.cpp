#include "engine/material/tests/programs/GlslProgramRunner.h"

#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cctype>
#include <cstring>

namespace programtest {

namespace {

constexpr const char* kPrelude = R"(#version 450
#define float2 vec2
#define float3 vec3
#define float4 vec4
#define int2 ivec2
#define int3 ivec3
#define int4 ivec4
#define float3x3 mat3
#define float4x4 mat4
#define float4x3 mat4x3
#define float3x4 mat3x4
#define samplerCUBE samplerCube
#define lerp mix
#define frac fract
#define tex2D texture
#define texCUBE texture
#define tex2Dproj textureProj
#define mul(a, b) ((b) * (a))
float saturate(float v) { return clamp(v, 0.0, 1.0); }
vec2 saturate(vec2 v) { return clamp(v, 0.0, 1.0); }
vec3 saturate(vec3 v) { return clamp(v, 0.0, 1.0); }
vec4 saturate(vec4 v) { return clamp(v, 0.0, 1.0); }
void clip(float v) { if (v < 0.0) discard; }
layout(location = 0) out vec4 vm_Result;
)";

constexpr const char* kVertexShader = R"(#version 450
void main()
{
    vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
    gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0);
}
)";

constexpr float kUnwritten = -12345.0f;

GLuint Compile(GLenum kind, const std::string& text, std::string& log) {
  GLuint shader = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char buffer[4096] = {};
    glGetShaderInfoLog(shader, sizeof(buffer) - 1, nullptr, buffer);
    log = buffer;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlslProgramRunner* GlslProgramRunner::Get() {
  static GlslProgramRunner* runner = [] {
    auto* made = new GlslProgramRunner;
    if (!made->Start()) {
      delete made;
      return static_cast<GlslProgramRunner*>(nullptr);
    }
    return made;
  }();
  return runner;
}

bool GlslProgramRunner::Start() {
  auto getDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getDisplay == nullptr) return false;
  EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return false;
  EGLint major = 0;
  EGLint minor = 0;
  if (!eglInitialize(display, &major, &minor)) return false;
  if (!eglBindAPI(EGL_OPENGL_API)) return false;
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  eglChooseConfig(display, configAttributes, &config, 1, &configs);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      4,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      5,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context =
      eglCreateContext(display, configs > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return false;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return false;
  m_pDisplay = display;
  m_pContext = context;

  glGenTextures(1, &m_uiTarget);
  glBindTexture(GL_TEXTURE_2D, m_uiTarget);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 1, 1, 0, GL_RGBA, GL_FLOAT, nullptr);
  glGenFramebuffers(1, &m_uiFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_uiFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_uiTarget, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  glGenVertexArrays(1, &m_uiVertexArray);
  glBindVertexArray(m_uiVertexArray);
  glViewport(0, 0, 1, 1);
  std::string log;
  m_uiVertexShader = Compile(GL_VERTEX_SHADER, kVertexShader, log);
  return m_uiVertexShader != 0;
}

std::string GlslProgramRunner::RewriteCasts(const std::string& text) {
  static const std::string kCast = "(float3x3)";
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t cast = text.find(kCast, at);
    if (cast == std::string::npos) break;
    out.append(text, at, cast - at);
    std::size_t end = cast + kCast.size();
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
      ++end;
    out += "float3x3(";
    out.append(text, cast + kCast.size(), end - cast - kCast.size());
    out += ")";
    at = end;
  }
  out.append(text, at, std::string::npos);
  return out;
}

ProgramResult GlslProgramRunner::Run(const std::string& declarations, const std::string& body,
                                     const std::vector<SamplerBinding>& samplers) {
  ProgramResult result;
  std::string text = kPrelude;
  text += RewriteCasts(declarations);
  text += "\nvoid main()\n{\n";
  text += body;
  text += "\n}\n";
  GLuint pixel = Compile(GL_FRAGMENT_SHADER, text, result.log);
  if (pixel == 0) {
    result.log += "\n" + text;
    return result;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, m_uiVertexShader);
  glAttachShader(program, pixel);
  glLinkProgram(program);
  glDeleteShader(pixel);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char buffer[4096] = {};
    glGetProgramInfoLog(program, sizeof(buffer) - 1, nullptr, buffer);
    result.log = buffer;
    glDeleteProgram(program);
    return result;
  }
  result.compiled = true;
  glUseProgram(program);
  for (std::size_t i = 0; i < samplers.size(); ++i) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
    glBindTexture(samplers[i].cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, samplers[i].texture);
    glUniform1i(glGetUniformLocation(program, samplers[i].name.c_str()), static_cast<GLint>(i));
  }
  glClearColor(kUnwritten, kUnwritten, kUnwritten, kUnwritten);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, result.value);
  result.written = !(result.value[0] == kUnwritten && result.value[1] == kUnwritten &&
                     result.value[2] == kUnwritten && result.value[3] == kUnwritten);
  glUseProgram(0);
  glDeleteProgram(program);
  return result;
}

std::uint32_t GlslProgramRunner::MakeTexture(int width, int height, const std::vector<float>& rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

std::uint32_t GlslProgramRunner::MakeCubeTexture(const float rgba[4]) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
  for (GLenum face = 0; face < 6; ++face) {
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA32F, 1, 1, 0, GL_RGBA, GL_FLOAT, rgba);
  }
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

}  // namespace programtest
