/*
 * Holds the GLSL of the programs, the stages split by VERTEX and joined by VARYING values. Meshes,
 * sky and sprites build on kView, while the overlay does without it. In kSurface the vertex stage
 * divides the normal by the squared scale, so that it stays upright on stretched meshes, and works
 * out sun and ambient light. The fragment stage adds shadowed sun, lamps capped at 1.6, ripples
 * and last the haze, which thus covers them all. Opaque surfaces fade into the sky's colour,
 * whereas blended ones fade out.
 */
#include "platform/render/gl/Shaders.h"

namespace zd::shaders {

// The block's members must keep the order and types of the bytes uploaded for it. `SkyColor` stays
// near the zenith until low down: a sine of 0.5 takes 0.0625 of the horizon. For fog from 100 to
// 300 units, x is 0.005 and y is -0.5, so a range of 200 gives half thickness. `placement` fills
// locations 3 to 5, one row of the transform in each with the translation last, so `position.w`
// must be 1 for a mesh to be moved.
const std::string_view kView = R"(
layout(std140) uniform View {
  mat4 toClip;
  mat4 fromClip;
  mat4 toShadow;
  vec4 eyeAndTime;
  vec4 toSun;       // w: size of a shadow texel in world units
  vec4 sunColor;
  vec4 ambientAbove;
  vec4 ambientBelow;
  vec4 horizon;
  vec4 zenith;
  vec4 fog;         // thickness = distance * x + y
};

vec3 SkyColor(float sineOfElevation) {
  float low = 1.0 - clamp(sineOfElevation, 0.0, 1.0);
  low *= low;
  return mix(zenith.rgb, horizon.rgb, low * low);
}

float FogThickness(float range) {
  float t = clamp(range * fog.x + fog.y, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

#ifdef VERTEX
#define MESH_INPUTS \
  layout(location = 0) in vec4 position; \
  layout(location = 1) in vec3 normal; \
  layout(location = 2) in vec4 color; \
  layout(location = 3) in mat3x4 placement; \
  layout(location = 6) in vec4 tint; \
  layout(location = 7) in vec4 emissionAndLit; \
  layout(location = 8) in vec3 liftFogCover;
#endif
)";

// Sun and ambient light are worked out per vertex, which is exact for flat faces and spares a software rasteriser.
const std::string_view kSurface = R"(
VARYING vec3 base;
VARYING vec4 offsetAndFog;
#if BLENDED
VARYING vec2 alphaAndCover;
#endif
#if SHADOW
VARYING vec3 sunlight;
VARYING vec3 shadowPoint;
#endif
#if LIGHTS > 0
VARYING vec3 albedo;
VARYING vec3 facing;
#endif

#ifdef VERTEX
MESH_INPUTS

void main() {
  vec3 offset = position * placement;
  mat3 axes = transpose(mat3(placement));
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 n = normalize(axes * (normal / max(squaredScale, 1e-12)));

  vec4 paint = color * tint;
  vec3 lit = paint.rgb * emissionAndLit.a;
  float incidence = max(dot(n, toSun.xyz), 0.0);
  // Steeper than the cosine at first, so that walls are sunny under a high sun.
  vec3 direct = lit * sunColor.rgb * incidence * (1.6 - 0.6 * incidence);
  // Ambient light comes a little more from one side, or the corners of a shaded room could not be seen.
  vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5) * (1.0 + dot(n.xz, vec2(0.09, 0.04)));
  base = paint.rgb - lit + emissionAndLit.rgb + lit * ambient;
#if SHADOW
  sunlight = direct;
  shadowPoint = (toShadow * vec4(offset + n * toSun.w * 1.5, 1.0)).xyz;
#else
  base += direct;
#endif
#if LIGHTS > 0
  albedo = lit;
  facing = n;
#endif
#if BLENDED
  alphaAndCover = vec2(paint.a, liftFogCover.z);
#endif
  offsetAndFog = vec4(offset, liftFogCover.y);
  gl_Position = toClip * vec4(offset * (1.0 - liftFogCover.x), 1.0);
}
#else
out vec4 result;

#if SHADOW
uniform highp sampler2DShadow shadowMap;

float Sunshine() {
  float fadeAtRim = clamp(dot(shadowPoint.xy, shadowPoint.xy) * 3.0 - 2.0, 0.0, 1.0);
  return max(texture(shadowMap, shadowPoint * 0.5 + 0.5), fadeAtRim);
}
#endif

#if LIGHTS > 0
struct Light {
  vec4 place;  // w: 1 / range squared
  vec4 color;
  vec4 cone;   // brightness = dot(direction to the light, xyz) + w
};
layout(std140) uniform Lights { Light lights[LIGHTS]; };

vec3 Lamplight(Light light) {
  vec3 toLight = light.place.xyz - offsetAndFog.xyz;
  float squared = dot(toLight, toLight);
  float inverse = inversesqrt(squared + 0.01);
  float reach = max(1.0 - squared * light.place.w, 0.0);
  float cone = clamp(dot(toLight, light.cone.xyz) * inverse + light.cone.w, 0.0, 1.0);
  // The light wraps a little, so that a floor shows a beam that only grazes it.
  float incidence = clamp(dot(toLight, facing) * inverse * 0.65 + 0.35, 0.0, 1.0);
  return light.color.rgb * (reach * reach * cone * incidence);
}
#endif

#if WATER
float Wave(float phase) {
  float t = abs(fract(phase) * 2.0 - 1.0);
  return t * t * (3.0 - 2.0 * t);
}

vec3 Rippled(vec3 water, float range) {
  vec2 p = (offsetAndFog.xz + eyeAndTime.xz) * 0.021;
  float t = eyeAndTime.w * 0.06;
  float swell = Wave(p.x + p.y * 0.6 + t + Wave(p.y * 0.83 - t) * 0.35);
  float chop = Wave(p.y * 1.7 - p.x * 0.9 - t * 1.3 + swell * 0.3);
  float crest = clamp((swell * chop - 0.82) * 14.0, 0.0, 1.0);
  float nearness = clamp(1.0 - range / 900.0, 0.0, 1.0);
  float grazing = 1.0 + min(offsetAndFog.y, 0.0) / range;
  grazing *= grazing;
  water *= 1.0 + ((swell + chop - 1.0) * 0.05 + crest * 0.22) * nearness;
  return mix(water, horizon.rgb, grazing * grazing * 0.3);
}
#endif

void main() {
  float range = length(offsetAndFog.xyz);
  vec3 shade = base;
#if SHADOW
  shade += sunlight * Sunshine();
#endif
#if LIGHTS > 0
  vec3 lamps = vec3(0.0);
  for (int i = 0; i < LIGHTS; ++i) lamps += Lamplight(lights[i]);
  shade += albedo * min(lamps, 1.6);
#endif
#if WATER
  shade = Rippled(shade, range);
#endif
  float haze = FogThickness(range) * offsetAndFog.w;
#if BLENDED
  result = vec4(shade, alphaAndCover.y) * (alphaAndCover.x * (1.0 - haze));
#else
  result = vec4(mix(shade, SkyColor(offsetAndFog.y / range), haze), 1.0);
#endif
}
#endif
)";

// Writes depth alone, so the fragment stage is empty. kSurface looks these depths up through the
// same `toShadow`, from a point moved 1.5 shadow texels along the normal to keep a face from
// shading itself. Shadows fade out towards the rim of the map: at 0.8 from its centre they are
// whole, at 0.9 sunlight is at least 0.43, and from 1 on there is no shadow.
const std::string_view kShadowCaster = R"(
#ifdef VERTEX
MESH_INPUTS
void main() { gl_Position = toShadow * vec4(position * placement, 1.0); }
#else
void main() {}
#endif
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen without a buffer. With z equal to w it lies at the far depth, so it shows only where no
// solid was drawn. `ray` is not divided by w, as only its direction counts.
const std::string_view kSky = R"(
VARYING vec3 ray;

#ifdef VERTEX
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
  ray = (fromClip * gl_Position).xyz;
}
#else
out vec4 result;
void main() { result = vec4(SkyColor(ray.y * inversesqrt(dot(ray, ray))), 1.0); }
#endif
)";

// `shape` holds a corner from -1 to 1 and a hardness. With hardness 1 the paint at half the radius
// is 0.75 squared, about 0.56; with 2.6 it is still full there and falls off near the rim. A
// corner of zero throughout gives an even, solid quad. Fog scales all four channels, which fades
// premultiplied paint without darkening what is behind it.
const std::string_view kSprite = R"(
VARYING vec4 paint;
VARYING vec3 cornerAndHardness;

#ifdef VERTEX
layout(location = 0) in vec3 offset;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 shape;

void main() {
  paint = color * (1.0 - FogThickness(length(offset)));
  cornerAndHardness = shape;
  gl_Position = toClip * vec4(offset, 1.0);
}
#else
out vec4 result;

void main() {
  float inside = clamp((1.0 - dot(cornerAndHardness.xy, cornerAndHardness.xy)) * cornerAndHardness.z, 0.0, 1.0);
  result = paint * inside * inside;
}
#endif
)";

// Turns pixels into clip space with y flipped: on a screen of 800 by 600, (0, 0) becomes (-1, 1)
// and (800, 600) becomes (1, -1). `bottomRowFirst` turns v over for pictures stored from the
// lowest row up, as GL stores what it draws.
const std::string_view kOverlay = R"(
VARYING vec4 paint;
VARYING vec2 texel;

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
uniform bool bottomRowFirst;

void main() {
  paint = color;
  texel = bottomRowFirst ? vec2(uv.x, 1.0 - uv.y) : uv;
  gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#else
out vec4 result;
#if TEXTURED
uniform sampler2D picture;
void main() { result = paint * texture(picture, texel); }
#else
void main() { result = paint; }
#endif
#endif
)";

}  // namespace zd::shaders
