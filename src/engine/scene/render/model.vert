VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vRestPosition;

// A joint's world matrix lies in the first three texels of its row, one matrix row to a texel.
mat4 jointMatrix(int joint)
{
    return mat4(texelFetch(joints, ivec2(0, joint), 0), texelFetch(joints, ivec2(1, joint), 0),
                texelFetch(joints, ivec2(2, joint), 0), vec4(0.0, 0.0, 0.0, 1.0));
}

// Lit for each vertex: the models are faceted, and it keeps software rendering fast.
void MAIN()
{
    mat4 skin = jointMatrix(JOINTS.x) * WEIGHTS.x + jointMatrix(JOINTS.y) * WEIGHTS.y
              + jointMatrix(JOINTS.z) * WEIGHTS.z + jointMatrix(JOINTS.w) * WEIGHTS.w;
    vec3 position = (vec4(VERTEX, 1.0) * skin).xyz;
    vec3 normal = normalize((vec4(NORMAL, 0.0) * skin).xyz);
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
    vRestPosition = VERTEX;
    POSITION = VIEWPROJECTION_MATRIX * vec4(position, 1.0);
}
