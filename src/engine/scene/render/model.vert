VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vRestPosition;

// Lit for each vertex: the models are faceted, and it keeps software rendering fast. The vertices come posed in the
// world, and TANGENT holds where each one lies at rest.
void MAIN()
{
    vec3 position = VERTEX;
    vec3 normal = NORMAL;
    vec3 toEye = normalize(CAMERA_POSITION - position);

    float key = clamp(dot(normal, keyDirection) * 0.8 + 0.2, 0.0, 1.0);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * clamp(dot(normal, rimDirection) + 0.3, 0.0, 1.0);
    float shine = UV1.x * pow(max(dot(normal, normalize(keyDirection + toEye)), 0.0), 24.0);
    vec3 ambient = ambientColor * (0.7 + 0.3 * dot(normal, ambientDirection));
    vec3 lit = COLOR.rgb * (ambient + keyColor * key) + rimColor * rim * (COLOR.rgb + 0.12) + keyColor * shine * 0.25;

    vColor = vec4(pow(mix(lit * brightness, COLOR.rgb, UV1.y), vec3(1.0 / 2.2)), COLOR.a);
    vColor.rgb = mix(vColor.rgb, vec3(1.0), flash);
    vUv = UV0;
    vRestPosition = TANGENT;
    POSITION = VIEWPROJECTION_MATRIX * vec4(position, 1.0);
}
