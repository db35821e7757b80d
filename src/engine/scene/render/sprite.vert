VARYING vec4 vColor;
VARYING vec3 vUvCover;

void MAIN()
{
    vColor = COLOR;
    vUvCover = vec3(UV0, UV1.x);
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
