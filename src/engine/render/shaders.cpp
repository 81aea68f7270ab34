/*
 * Holds the GLSL sources and turns a program kind and variant into a linked GL program.
 * BuildProgram puts a version line and a set of defines before shared sources, so one surface pair
 * serves lit, unlit, skinned, particle and widget drawing, while sky, fade and edge blend share a
 * vertex stage that reads no attributes. ProgramFor chooses the kind for a surface's shader.
 * Building needs a current GL context and leaves the new program in use.
 */
#include <string>

#include "engine/base/errors.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

// Lighting is worked out at the vertices: faces are flat, so it looks the same and keeps the
// fragment stage, which a software rasteriser pays for per pixel, to a few operations.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aBones;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;

uniform mat4 uViewProjection;
uniform vec3 uForward;
uniform vec3 uDistort;  // Sideways and downward bend per squared distance, and where it starts.
#ifdef SKINNED
uniform mat4 uBones[48];
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFog;  // Start, end, and 1 when on.
uniform vec4 uUvTransform;  // Scale, then offset, of the texture coordinates.

out vec4 vColor;
#ifdef UV
out vec2 vUv;
#endif
out float vDistance;  // From the camera, for the fog: one value to carry instead of a position.

void main() {
#ifdef SKINNED
    float weight = aBones.z / 255.0;
    mat4 model = uBones[int(aBones.x)] * weight + uBones[int(aBones.y)] * (1.0 - weight);
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
    vec3 position = (model * vec4(aPosition, 1.0)).xyz;  // Relative to the camera.
    vec4 color = aColor * uColor;
#ifdef LIT
    vec3 normal = normalize(mat3(model) * aNormal);
    float sun = max(dot(normal, -uSunDirection), 0.0);
    color.rgb = color.rgb * mix(uAmbient, uSunColor, sun) + uEmission;
#endif
    vDistance = length(position);
#ifdef WORLD
    float ahead = max(dot(position, uForward) - uDistort.z, 0.0);
    position += vec3(uDistort.x, -uDistort.y, 0.0) * (ahead * ahead);
#endif
    vColor = color;
#ifdef UV
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// The steps run in a fixed order: texture or particle falloff, clipping, shine, then fog. The
// shine replaces the colour and keeps only the alpha, so it must follow whatever shapes that
// alpha. Fog changes the colour alone: with a start of 150 and an end of 600, a distance of 375
// mixes in half of it. A particle is a disc within its quad, solid out to 0.6 of the radius and
// gone at 1.
constexpr const char* kSurfaceFragment = R"(
in vec4 vColor;
#ifdef UV
in vec2 vUv;
#endif
in float vDistance;

uniform sampler2D uTexture;
uniform vec3 uFog;  // Start, end, and 1 when on.
uniform vec3 uFogColor;
uniform vec4 uClipBand;  // Lowest and highest y on the view from -1 to 1, and softness.
uniform vec4 uViewport;  // x, y, width, height in pixels of the target.
#ifdef SHINE
// A sweeping shine drawn as a second pass over a widget: 1 while the band rests, 2 while it
// sweeps; then how far it has gone.
uniform vec2 uFlowLight;
#endif

out vec4 outColor;

void main() {
    vec4 color = vColor;
#if defined(TEXTURED)
    color *= texture(uTexture, vUv);
#elif defined(PARTICLE)
    float edge = length(vUv * 2.0 - 1.0);
    color.a *= clamp((1.0 - edge) * 2.5, 0.0, 1.0);
#endif
#ifdef CLIPPED
    {
        float y = (gl_FragCoord.y - uViewport.y) / uViewport.w * 2.0 - 1.0;
        float inside = min(y - uClipBand.x, uClipBand.y - y);
        if (inside < 0.0) discard;
        if (uClipBand.z > 0.0) color.a *= clamp(inside * uClipBand.z, 0.0, 1.0);
    }
#endif
#ifdef SHINE
    {
        if (uFlowLight.x < 1.5) discard;
        // A slanted band across the view, seen where the widget is: the same on sliced pictures,
        // whose corners would otherwise rush it through.
        vec2 at = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
        float across = at.x - at.y;
        float centre = uFlowLight.y * 1.3 - 0.4;
        float band = 1.0 - smoothstep(0.02, 0.065, abs(across - centre));
        color = vec4(1.0, 1.0, 0.94, color.a * band * 0.7);
        if (color.a < 0.004) discard;
    }
#endif
#ifdef WORLD
    // The distance is carried from the corners, and the fog worked out per pixel, since long faces
    // have their corners far apart. Across a face the carried distance runs a little long where it
    // passes close beside the camera, which is inside the fog's start.
    float fog = uFog.z * clamp((vDistance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    color.rgb = mix(color.rgb, uFogColor, fog);
#endif
    outColor = color;
}
)";

// Makes one triangle from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3),
// which covers the whole view with no diagonal seam. It is drawn as three vertices with no buffer
// bound, as RendererGpu::DrawFullScreen does. Its depth is 1, the far plane.
constexpr const char* kScreenVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The sky looks up the view direction of each pixel.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec4 uSkyTop;
uniform vec4 uSkyHorizon;
uniform float uSkyOffset;
out vec4 outColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w);
    float t = clamp((direction.y - uSkyOffset) / 0.55, 0.0, 1.0);
    outColor = mix(uSkyHorizon, uSkyTop, sqrt(t));
}
)";

// The alpha does the fading, through the blending that DrawPasses turns on: opaque black at a fade
// of 0.5 halves the frame's brightness.
constexpr const char* kFadeFragment = R"(
in vec2 vNdc;
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

// Finds the direction of an edge from the brightness of the four diagonal neighbours and blends a
// few samples along it; flat areas keep their colour. A software rasteriser runs every instruction
// for every pixel, the branch that flat pixels take included, so the pixels are found from the
// window's own coordinates and the neighbours' clamping is done once for all four: a tenth less
// than working them out from the view's coordinates, for the same pixels.
constexpr const char* kEdgeBlendFragment = R"(
in vec2 vNdc;
uniform sampler2D uTexture;
uniform vec2 uTexel;
uniform ivec2 uOrigin;  // The view's corner in the target, in pixels.
out vec4 outColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    ivec2 last = textureSize(uTexture, 0) - 1;
    ivec2 at = clamp(ivec2(gl_FragCoord.xy) - uOrigin, ivec2(0), last);
    ivec2 low = max(at - 1, ivec2(0)), high = min(at + 1, last);
    vec3 middle = texelFetch(uTexture, at, 0).rgb;
    float nw = dot(texelFetch(uTexture, ivec2(low.x, high.y), 0).rgb, kLuma);
    float ne = dot(texelFetch(uTexture, high, 0).rgb, kLuma);
    float sw = dot(texelFetch(uTexture, low, 0).rgb, kLuma);
    float se = dot(texelFetch(uTexture, ivec2(high.x, low.y), 0).rgb, kLuma);
    float m = dot(middle, kLuma);
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    if (highest - lowest < max(0.05, highest * 0.12)) {
        outColor = vec4(middle, 1.0);
        return;
    }
    vec2 direction = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 inner = 0.5 * (texture(uTexture, uv - direction / 6.0).rgb + texture(uTexture, uv + direction / 6.0).rgb);
    vec3 outer = inner * 0.5 + 0.25 * (texture(uTexture, uv - direction * 0.5).rgb +
                                       texture(uTexture, uv + direction * 0.5).rgb);
    float luma = dot(outer, kLuma);
    outColor = vec4(luma < lowest || luma > highest ? inner : outer, 1.0);
}
)";

// The caller owns the shader returned. A rejected source throws, so a returned shader has
// compiled.
GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log(1024, '\0');
        // The driver writes no more than the buffer holds and cuts a longer log; the error carries
        // just its first line.
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw FatalError("The GL driver rejected a shader: " + log.substr(0, log.find('\n')));
    }
    return shader;
}

// WORLD turns on the bend and the fog, LIT the sunlight, and SKINNED takes the model matrix from
// two bones instead of from attributes 5 to 8. Widgets get none of these, so they neither bend nor
// fade into the distance.
std::string Defines(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Lit: return "#define LIT\n#define WORLD\n";
        case ProgramKind::LitSkinned: return "#define LIT\n#define WORLD\n#define SKINNED\n";
        case ProgramKind::Unlit: return "#define WORLD\n";
        case ProgramKind::UnlitSkinned: return "#define WORLD\n#define SKINNED\n";
        case ProgramKind::Particle: return "#define WORLD\n#define PARTICLE\n";
        case ProgramKind::Ui: return "#define UI\n";
        default: return "";
    }
}

}  // namespace

// Only lit and unlit surfaces have skinned programs; for the other shaders `skinned` makes no
// difference.
ProgramKind ProgramFor(Shader shader, bool skinned) {
    switch (shader) {
        case Shader::Lit: return skinned ? ProgramKind::LitSkinned : ProgramKind::Lit;
        case Shader::Unlit: return skinned ? ProgramKind::UnlitSkinned : ProgramKind::Unlit;
        case Shader::Sky: return ProgramKind::Sky;
        case Shader::Ui: return ProgramKind::Ui;
        case Shader::Particle: return ProgramKind::Particle;
    }
    // Reached only by a value that is none of the cases above.
    return ProgramKind::Lit;
}

// The caller owns the program's id; RendererGpu keeps it for reuse and deletes it at the end. Each
// call compiles both stages afresh, which is why Find calls this only for an empty slot.
Program BuildProgram(ProgramKind kind, ProgramVariant variant) {
    // The version must be the very first line, before the newline that opens each source, and the
    // defines must precede the code that tests them. Fragment shaders in GLSL ES have no default
    // precision for floats, so it is stated here.
    std::string header = "#version 300 es\nprecision highp float;\n" + Defines(kind);
    if (variant.clipped) header += "#define CLIPPED\n";
    if (variant.textured) header += "#define TEXTURED\n";
    if (variant.shine) header += "#define SHINE\n";
    // Both stages get the same header, so the vertex stage writes vUv exactly when the fragment
    // stage declares it. Clipping and shine work from the pixel's position and need no texture
    // coordinates.
    if (variant.textured || kind == ProgramKind::Particle) header += "#define UV\n";
    const bool screen =
        kind == ProgramKind::Sky || kind == ProgramKind::Fade || kind == ProgramKind::EdgeBlend;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header + (screen ? kScreenVertex : kSurfaceVertex));
    const char* fragmentSource = kind == ProgramKind::Sky         ? kSkyFragment
                                 : kind == ProgramKind::Fade      ? kFadeFragment
                                 : kind == ProgramKind::EdgeBlend ? kEdgeBlendFragment
                                                                  : kSurfaceFragment;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header + fragmentSource);
    Program program;
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    glLinkProgram(program.id);
    // A shader still attached is only marked for deletion and goes when the program does, so the
    // program's id is all that is left to release.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) throw FatalError("The GL driver could not link a shader program");

    // A uniform that this program lacks or never uses gives -1, hence the checks for >= 0 before
    // setting one. The fade program, for one, has only uColor.
    const auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    program.viewProjection = at("uViewProjection");
    program.inverseViewProjection = at("uInverseViewProjection");
    program.forward = at("uForward");
    // Past the start, the bend grows with the square of the distance ahead: with a start of 30 and
    // a y of 0.001, a vertex 130 ahead drops by 100 * 100 * 0.001 = 10 units. The fog's distance
    // is measured before the bend.
    program.distort = at("uDistort");
    // The location of the array's first matrix, from which all 48 can be set in one call. A vertex
    // gives two bone indices and the first one's weight as a byte: 204 means 0.8 for the first and
    // 0.2 for the second.
    program.bones = at("uBones");
    program.color = at("uColor");
    program.emission = at("uEmission");
    program.sunDirection = at("uSunDirection");
    program.sunColor = at("uSunColor");
    // Sun and ambient are mixed, not added: a face square to the sun takes the sun's colour alone,
    // one turned away the ambient alone.
    program.ambient = at("uAmbient");
    program.fog = at("uFog");
    program.fogColor = at("uFogColor");
    program.texture = at("uTexture");
    // With a band from -0.5 to 0.6 and a softness of 5, a pixel at y = 0.5 is 0.1 inside, so its
    // alpha is halved. A softness of 0 gives a hard edge.
    program.clipBand = at("uClipBand");
    program.viewport = at("uViewport");
    program.skyTop = at("uSkyTop");
    program.skyHorizon = at("uSkyHorizon");
    // At an offset of 0, a view direction with y = 0.1375 gives t = 0.25, whose root mixes the two
    // colours equally. Anything below the offset shows the plain horizon colour.
    program.skyOffset = at("uSkyOffset");
    // Scales the blend direction from pixels to texture coordinates. It is clamped to 8 pixels on
    // each axis and sampled at most half way along, so the samples sit within 4 pixels, inside
    // kEdgeBlendReach.
    program.texel = at("uTexel");
    program.origin = at("uOrigin");
    // As the second value goes from 0 to 1, the band's centre moves from -0.4 to 0.9, measured as
    // x minus y across the view.
    program.flowLight = at("uFlowLight");
    program.uvTransform = at("uUvTransform");
    // Uniforms are set on the program in use, so it must be bound first. The values stay with the
    // program, so the texture unit need not be set again.
    glUseProgram(program.id);
    if (program.texture >= 0) glUniform1i(program.texture, 0);
    // Scale 1 and offset 0 leave the coordinates as they are; GL's initial zeros would send every
    // vertex to the same texture point.
    if (program.uvTransform >= 0) glUniform4f(program.uvTransform, 1, 1, 0, 0);
    return program;
}

}  // namespace engine
