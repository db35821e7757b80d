VARYING vec4 vColor;
VARYING vec3 vUvCover;

// Premultiplied, so that covering and glowing sprites share one draw call: a glow just leaves alpha low.
void MAIN()
{
    vec2 shape = texture(atlas, vUvCover.xy).rg;
    float core = shape.g * shape.g * 0.8;
    vec3 color = vColor.rgb * (shape.r - core) + vec3(core);
    FRAGCOLOR = vec4(color, shape.r * vUvCover.z) * vColor.a;
}
