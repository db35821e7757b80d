VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vRestPosition;

// For a whole, untextured model. A software renderer pays for every branch of a shader, taken or not.
void MAIN()
{
    FRAGCOLOR = vec4(vColor.rgb * vColor.a, vColor.a);
}
