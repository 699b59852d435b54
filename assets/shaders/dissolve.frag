#version 440
// Burns a picture away along a noise pattern, with a glowing edge: whole at noise_fade 1, gone at 0.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float noise_fade;
};
layout(binding = 1) uniform sampler2D source;

const float kEdge = 0.12;
const vec3 kEmber = vec3(1.0, 0.72, 0.25);

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), f.x),
               mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), f.x), f.y);
}

void main() {
    vec4 color = texture(source, qt_TexCoord0);
    float depth = noise_fade * (1.0 + kEdge) - (0.7 * noise(qt_TexCoord0 * 7.0) + 0.3 * noise(qt_TexCoord0 * 23.0));
    color.rgb = mix(kEmber * color.a, color.rgb, smoothstep(0.0, kEdge, depth));
    fragColor = color * smoothstep(0.0, 0.02, depth) * qt_Opacity;
}
