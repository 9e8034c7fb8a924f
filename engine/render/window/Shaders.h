#pragma once
// The GLSL of the window's passes, for OpenGL 3.3 or for WebGL2.

namespace Engine::Window::Shaders {

#ifdef __EMSCRIPTEN__
// GLSL wants #version before any other code, so each source begins with this prefix. ES gives
// sampler2DShadow no default precision, so one is declared.
#define BRISKLET_GLSL_VERSION \
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
#else
#define BRISKLET_GLSL_VERSION "#version 330 core\n"
#endif

// vShadow uses the same matrix as the depth pass, so that its depth can be compared with the one
// stored in the map.
inline constexpr const char* LitVertex =
    BRISKLET_GLSL_VERSION R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* LitFragment = BRISKLET_GLSL_VERSION R"(in vec3 vWorld;
in vec3 vNormal;
in vec4 vShadow;
uniform vec4 uTint;
uniform int uGlow;
uniform vec3 uAmbient;
uniform vec3 uSunColour;
uniform vec3 uSunDirection;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform vec3 uEye;
uniform int uFog;
uniform vec3 uFogColour;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 oColour;

// 1 in full light, 0 in full shadow; nine taps of the map soften the edge.
float Sunlit() {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - 0.0015));
    return lit / 9.0;
}

void main() {
    if (uGlow != 0) {
        oColour = uTint;
        return;
    }
    vec3 normal = normalize(vNormal);
    float facing = max(dot(normal, -uSunDirection), 0.0);
    vec3 colour = uTint.rgb * (uAmbient + uSunColour * facing * (facing > 0.0 ? Sunlit() : 1.0));
    if (uFog != 0) {
        float clear = clamp((uFogEnd - length(vWorld - uEye)) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
        colour = mix(uFogColour, colour, clear);
    }
    oColour = vec4(colour, uTint.a);
}
)";

inline constexpr const char* DepthVertex =
    BRISKLET_GLSL_VERSION R"(layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uShadowMatrix;
void main() {
    gl_Position = uShadowMatrix * uModel * vec4(aPosition, 1.0);
}
)";

// Depth is written without help from the fragment shader, so it has nothing to do.
inline constexpr const char* DepthFragment = BRISKLET_GLSL_VERSION R"(void main() {}
)";

// Particles and debug lines: world positions with a colour each.
inline constexpr const char* ColouredVertex =
    BRISKLET_GLSL_VERSION R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColour;
out vec2 vCorner;
void main() {
    vColour = aColour;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A particle is a round spot fading at its rim; lines have no corner and stay solid.
inline constexpr const char* ColouredFragment = BRISKLET_GLSL_VERSION R"(in vec4 vColour;
in vec2 vCorner;
out vec4 oColour;
void main() {
    float rim = 1.0 - smoothstep(0.5, 1.0, length(vCorner));
    oColour = vec4(vColour.rgb, vColour.a * rim);
}
)";

// The sky behind the first camera: one triangle over the screen (its corners
// in clip space), each pixel coloured by how far above the horizon its view
// ray points. The rays of the corners come with them (as positions) and are
// interpolated, so a pixel only normalises its own.
inline constexpr const char* SkyVertex =
    BRISKLET_GLSL_VERSION R"(layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aCorner;
out vec3 vRay;
void main() {
    vRay = aPosition;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = BRISKLET_GLSL_VERSION R"(in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 oColour;
void main() {
    float height = sqrt(clamp(normalize(vRay).y, 0.0, 1.0));
    oColour = vec4(mix(uHorizon, uZenith, height), 1.0);
}
)";

// Positions arrive already in clip space, w included, so there is no matrix to set.
inline constexpr const char* UiVertexShader =
    BRISKLET_GLSL_VERSION R"(layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = aClip;
}
)";

// The vertex colour multiplies the texel, alpha included, so opaque white leaves the texture as it
// is.
inline constexpr const char* UiFragmentShader = BRISKLET_GLSL_VERSION R"(in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 oColour;
void main() {
    oColour = vColour * texture(uTexture, vUv);
}
)";

#undef BRISKLET_GLSL_VERSION

}  // namespace Engine::Window::Shaders
