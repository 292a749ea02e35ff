/*
 * Holds the GLSL text for shading meshes, casting shadows, drawing the sky, softening edges and
 * drawing textured quads. In each pair the vertex stage hands its results to the fragment stage
 * through matching out and in names. The texts take the names of the Pass block as given and
 * contain no version line, MAX_BONES or variant switches, so all of these have to stand in front
 * when a program is compiled. Mesh colours leave multiplied by their alpha, which the blending has
 * to expect.
 */
#include "platform/engine/render/gl/scene_shaders.h"

namespace romp {

// Members must keep the order and types of the PassBlock struct, because the block is filled as
// raw bytes. Using only mat4 and vec4 keeps std140 free of padding: 3 * 64 + 10 * 16 = 352 bytes.
// A vec3 here would be aligned to 16 bytes and shift what follows it. For fog from depth 35 to
// 190, fogLine would be about (0.00645, -0.226).
const std::string_view PassBlockSource = R"(
layout(std140) uniform Pass {
    mat4 viewProjection, screenToWorld, sunProjection;
    vec4 eyeAndTime, toSun, sunlight, skyLight, groundLight, rimLight, zenith, horizon, nadir, fogLine;
};
)";

// Each column of `rows` is one row of the object's matrix, so vector * rows transforms, and a w of
// 0 leaves out the translation. Dividing the normal by the squared scale first keeps it
// perpendicular: on an axis scaled by 2 it becomes n / 4 * 2 = n / 2. Patterns are measured after
// scaling, so they do not stretch; a finish.z of 0.5 makes stripes one unit wide. The 0.05 along
// the normal stops surfaces from shadowing themselves, and the 0.002 keeps faces at exactly 0 off
// a check's edge. Shadows fade out from 5/12 of the map's width off its middle.
const ShaderSource MeshShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 grow;
layout(location = 3) in vec4 albedo;
layout(location = 4) in vec4 surface;  // bone, glow, gloss, paint
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 stretchAndPainted;
layout(location = 9) in vec4 paint;

uniform mat3x4 bones[MAX_BONES];
uniform vec4 finish;  // glow, fog, pattern frequency
uniform vec3 stripesAcross;

out vec4 color;
out vec3 worldNormal;
out vec4 shading;  // glow, gloss, paintable, fog
out vec3 toEye;
out vec3 patternPlace;
out vec3 shadowPlace;

void main() {
    vec3 place = position + grow * stretchAndPainted.xyz;
    vec3 facing = normal;
#ifdef SKINNED
    mat3x4 bone = bones[int(surface.x * 255.0 + 0.5)];
    place = vec4(place, 1.0) * bone;
    facing = vec4(facing, 0.0) * bone;
#endif
    vec3 scaleSquared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 world = vec4(place, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);
    worldNormal = normalize(vec4(facing / scaleSquared, 0.0) * rows);

    float paintable = step(0.002, surface.w);
    color = vec4(mix(albedo.rgb, paint.rgb * surface.w, paintable * stretchAndPainted.w), paint.a);
    shading = vec4(max(surface.y, finish.x), surface.z, paintable, (gl_Position.w * fogLine.x + fogLine.y) * finish.y);
    toEye = eyeAndTime.xyz - world;
    patternPlace = place * sqrt(scaleSquared) * finish.z;
#ifdef STRIPES
    patternPlace = vec3(dot(patternPlace, stripesAcross), 0.0, 0.0);
#endif
    shadowPlace = (sunProjection * vec4(world + worldNormal * 0.05, 1.0)).xyz * 0.5 + 0.5;
}
)",
                              R"(
in vec4 color;
in vec3 worldNormal;
in vec4 shading;
in vec3 toEye;
in vec3 patternPlace;
in vec3 shadowPlace;

uniform vec4 patternColor;
uniform vec4 sides;
uniform highp sampler2DShadow shadowMap;

out vec4 pixel;

// A square wave from -1 to 1 with edges one pixel wide, which fades out where it is too fine to draw.
float Bands(float place) {
    float triangle = abs(fract(place + 0.25) - 0.5) - 0.25;
    return clamp(triangle / max(fwidth(place), 1e-4), -1.0, 1.0);
}

// Nearly a sine of period 1, and far cheaper.
vec2 Wave(vec2 place) {
    vec2 saw = fract(place) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec3 normal = normalize(worldNormal);
    vec3 base = color.rgb;
#ifdef SIDES
    base = mix(base, sides.rgb, sides.a * shading.z * clamp((0.3 - normal.y) * 12.0, 0.0, 1.0));
#endif
#if defined(STRIPES)
    base = mix(base, patternColor.rgb, patternColor.a * shading.z * (0.5 + 0.5 * Bands(patternPlace.x)));
#elif defined(CHECKS)
    base = mix(base, patternColor.rgb,
               patternColor.a * shading.z * (0.5 + 0.5 * Bands(patternPlace.x + 0.002) * Bands(patternPlace.z + 0.002)));
#elif defined(LAVA)
    vec2 flow = patternPlace.xz + patternPlace.y * vec2(0.7, -0.6);
    flow += 0.17 * Wave(flow.yx * 0.63 + eyeAndTime.w * vec2(0.07, -0.05));
    flow += 0.07 * Wave(vec2(flow.x + flow.y, flow.x - flow.y) * 1.13 - eyeAndTime.w * 0.11);
    vec2 swell = Wave(flow);
    float heat = 1.0 - abs(swell.x + swell.y) * 0.5;
    base = mix(base * (0.72 + 0.45 * heat), patternColor.rgb, shading.z * smoothstep(0.72, 0.98, heat));
#endif

    float sun = clamp(dot(normal, toSun.xyz) * 1.15 + 0.05, 0.0, 1.0);
#ifdef SHADOWED
    vec2 fromMiddle = abs(shadowPlace.xy - 0.5);
    float beyondMap = clamp(max(fromMiddle.x, fromMiddle.y) * 12.0 - 5.0, 0.0, 1.0);
    sun *= max(texture(shadowMap, shadowPlace), beyondMap);
#endif
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) + sunlight.rgb * sun;
    vec3 lit = base * mix(light, vec3(1.0), shading.x);
#ifdef SHINY
    vec3 view = normalize(toEye);
    float rim = 1.0 - clamp(dot(normal, view), 0.0, 1.0);
    lit = mix(lit, rimLight.rgb, rim * rim * rim * (0.35 + 0.3 * normal.y));
    float highlight = smoothstep(0.94, 1.0, dot(normal, normalize(view + toSun.xyz)));
    lit += highlight * highlight * shading.y * sun * 0.7;
#endif
    pixel = vec4(mix(lit, horizon.rgb, clamp(shading.w, 0.0, 1.0)), 1.0) * color.a;
}
)"};

// Stretches and places vertices just as MeshShader does, from the same attribute locations, so a
// change to that formula has to be made in both or shadows come away from their objects. The
// fragment stage is empty because only depth is wanted.
const ShaderSource ShadowCasterShader{R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec3 grow;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 stretchAndPainted;

void main() { gl_Position = sunProjection * vec4(vec4(position + grow * stretchAndPainted.xyz, 1.0) * rows, 1.0); }
)",
                                      "void main() {}"};

// Three vertex numbers give the corners (-1, -1), (-1, 3) and (3, -1), one triangle that covers
// the viewport without any vertex buffer. Its depth is exactly 1, the far plane, so the depth test
// has to let equal values pass if the sky follows a clear to 1. At direction.y = 0 the haze is
// complete, which hides the switch from zenith to nadir; from about 0.59 up or down none is left.
const ShaderSource SkyShader{R"(
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    vec4 ahead = screenToWorld * vec4(corner, 0.9, 1.0);
    ray = ahead.xyz / ahead.w - eyeAndTime.xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)",
                             R"(
in vec3 ray;
out vec4 pixel;

void main() {
    vec3 direction = normalize(ray);
    float haze = max(1.0 - abs(direction.y) * 1.7, 0.0);
    vec3 sky = mix(direction.y > 0.0 ? zenith.rgb : nadir.rgb, horizon.rgb, haze * haze * (0.4 + 0.6 * haze));
    float glare = max(dot(direction, toSun.xyz) * 8.0 - 7.0, 0.0);
    pixel = vec4(sky + sunlight.rgb * (glare * glare + 3.0 * smoothstep(0.984, 0.99, glare)), 1.0);
}
)"};

// The brightness slope comes from four diagonal samples, and the blur runs at right angles to it.
// Where the picture is flat the slope is 0, the 0.04 prevents a division by zero, and both samples
// land on the pixel itself, which stays as it was. A strong edge along a row blurs up to 1 / 0.7 *
// 0.85, about 1.2 texels each way, a diagonal one only about 0.55.
const ShaderSource EdgeFilterShader{R"(
out vec2 place;

void main() {
    place = vec2(gl_VertexID == 2 ? 2.0 : 0.0, gl_VertexID == 1 ? 2.0 : 0.0);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)",
                                    R"(
in vec2 place;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;

float Brightness(float x, float y) { return dot(texture(picture, place + vec2(x, y) * texel).rgb, vec3(0.35, 0.45, 0.2)); }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 slope = vec2(rising + falling, rising - falling);

    // Blurs along an edge, and further the nearer it runs to a row or column, since its steps are then longer.
    vec2 steep = abs(slope);
    vec2 along = vec2(-slope.y, slope.x) / (min(steep.x, steep.y) * 1.5 + max(steep.x, steep.y) * 0.7 + 0.04);
    pixel = 0.5 * (texture(picture, place + along * texel * 0.85) + texture(picture, place - along * texel * 0.85));
}
)"};

// Moving a point lift / height of the way to the eye raises it by `lift`: with 0.02 and a height
// of 10 it goes 0.002 of the way. The cap of 0.5 keeps it from reaching the eye, and a height of 0
// turns the shift off. With GLYPHS, uv counts texels instead of running from 0 to 1, and the tint
// must already be multiplied by its alpha, as the outline colour is. The factor field * 8 clears
// the outline where the field is 0, which a wide blur would otherwise leave tinted.
const ShaderSource QuadShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in float height;

uniform float lift;

out vec2 place;
out vec4 color;

void main() {
    // Sliding along the line of sight raises a decal off its plane and leaves it on the same pixels.
    vec3 world = height > 0.0 ? mix(position, eyeAndTime.xyz, clamp(lift / height, -1.0, 0.5)) : position;
    gl_Position = viewProjection * vec4(world, 1.0);
    place = uv;
    color = tint;
}
)",
                              R"(
in vec2 place;
in vec4 color;
uniform sampler2D sheet;
out vec4 pixel;

void main() {
#ifdef GLYPHS
    float field = texture(sheet, place / vec2(textureSize(sheet, 0))).r;
    float blur = max(fwidth(field), 1e-3);
    float letter = clamp((field - 0.47) / blur + 0.5, 0.0, 1.0);
    float outline = clamp((field - 0.25) / blur + 0.5, 0.0, 1.0) * min(field * 8.0, 1.0);
    pixel = mix(vec4(0.149, 0.129, 0.302, 1.0) * color.a, color, letter) * outline;
#else
    pixel = texture(sheet, place) * color;
#endif
}
)"};

}  // namespace romp
