VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vRestPosition;

void MAIN()
{
    vec4 color = textured ? vColor * texture(baseMap, vUv) : vColor;
    if (progress < 1.0) {
        // The figure forms from the feet up behind a ragged, glowing edge.
        vec3 wave = sin(vRestPosition * 23.0 + sin(vRestPosition.yzx * 17.0) * 2.0);
        float threshold = 0.1 + 0.7 * clamp(vRestPosition.y / figureHeight, 0.0, 1.0) + 0.033 * (wave.x + wave.y + wave.z);
        float depth = progress - threshold;
        if (depth < 0.0)
            discard;
        color.rgb = mix(vec3(1.0, 0.9, 0.55), color.rgb, smoothstep(0.02, 0.1, depth));
    }
    FRAGCOLOR = vec4(color.rgb * color.a, color.a);
}
